#pragma once

#include <string>
#include <string_view>

namespace torvanek {

// A date is six characters, YYMMDD, in the century 19, and dates compare as text. A two-digit year is never
// converted: 11 to 99 are 1911 to 1999, and the files keep no century.

struct DateParts {
    int year = 0;
    int month = 0;
    int day = 0;
};

DateParts parts_of(std::string_view date);
std::string date_of(DateParts parts);

/// The first two-digit year that a date may have: earlier ones would read as the years after 1999.
constexpr int first_year_taken = 11;

/// The year of the 1900s that a date's two digits stand for: the one place that supplies the century.
constexpr int full_year(int two_digit_year) {
    return 1900 + two_digit_year;
}

/// A real day of the years `first_year_taken` to 99.
bool is_valid_date(std::string_view date);

bool FNLEAPYEAR(int year);

/// 0 for a month outside 1 to 12.
int days_in_month(int year, int month);

std::string first_of_month(std::string_view date);
std::string last_of_month(std::string_view date);

enum class DayCount { exact, thirty_day_months };

/// The days from `first` to `second`; negative when `second` is the earlier.
int SPDAYS(std::string_view first, std::string_view second, DayCount count = DayCount::exact);

/// "96.01.05".
std::string FNDATEDOTS(std::string_view date);

enum class DayStyle { plain, ordinal };

/// "January 5, 1996", or "January 5th, 1996". Empty for a date without a valid month.
std::string SPREPDAT(std::string_view date, DayStyle style = DayStyle::plain);

/// "Jan 5/96". Empty for a date without a valid month.
std::string SPSRPDAT(std::string_view date);

}  // namespace torvanek
