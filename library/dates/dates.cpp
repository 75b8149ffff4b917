/*
 * Splits, checks, counts and words dates held as YYMMDD text. `parts_of` turns the text into
 * numbers and `date_of` turns them back; validation, day counts and printed forms all work from
 * those numbers. `FNLEAPYEAR` and `days_in_month` take two-digit years while `is_leap` takes the
 * full year, so the two kinds must not be mixed.
 */
#include "library/dates/dates.h"

#include <array>

#include "platform/number_text.h"
#include "platform/text.h"

namespace torvanek {
namespace {

constexpr std::array<std::string_view, 12> month_names = {"January",   "February", "March",    "April",
                                                          "May",       "June",     "July",     "August",
                                                          "September", "October",  "November", "December"};

bool is_month(int month) {
    return month >= 1 && month <= 12;
}

bool is_leap(int year) {
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

// 1 January 1900 counts as 1; callers subtract two results, so the starting point cancels out. For
// 960105 the 96 years before 1996, with 23 leap days, give 35063, and the day of the month makes
// it 35068.
int days_since_1900(DateParts date) {
    int days = date.day;
    for (int year = full_year(0); year < full_year(date.year); ++year) days += is_leap(year) ? 366 : 365;
    for (int month = 1; month < date.month; ++month) days += days_in_month(date.year, month);
    return days;
}

std::string day_text(std::string_view date) {
    return parts_of(date).day < 10 ? middle(date, 6, 1) : middle(date, 5, 2);
}

// 11, 12 and 13 fall through to "th", which a test of the last digit alone would get wrong.
std::string ordinal_suffix(int day) {
    if (day == 1 || day == 21 || day == 31) return "st";
    if (day == 2 || day == 22) return "nd";
    return day == 3 || day == 23 ? "rd" : "th";
}

}  // namespace

DateParts parts_of(std::string_view date) {
    const auto number_at = [&](int position) { return whole_part(value_of(middle(date, position, 2))); };
    return {number_at(1), number_at(3), number_at(5)};
}

std::string date_of(DateParts parts) {
    return two_digits(parts.year) + two_digits(parts.month) + two_digits(parts.day);
}

// Rebuilding the text from its parts catches what `parts_of` would read leniently, such as a short
// date or one with a blank for a zero. A month outside 1 to 12 has 0 days, so the day test rejects
// it too.
bool is_valid_date(std::string_view date) {
    const DateParts parts = parts_of(date);
    return date == date_of(parts) && parts.year >= first_year_taken && parts.day >= 1 &&
           parts.day <= days_in_month(parts.year, parts.month);
}

bool FNLEAPYEAR(int year) {
    return is_leap(full_year(year));
}

int days_in_month(int year, int month) {
    constexpr std::array lengths = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // Keeps the index into `lengths` within bounds.
    if (!is_month(month)) return 0;
    return month == 2 && FNLEAPYEAR(year) ? 29 : lengths[month - 1];
}

std::string first_of_month(std::string_view date) {
    return left(date, 4) + "01";
}

// 960213 gives 960229, since 1996 is a leap year.
std::string last_of_month(std::string_view date) {
    const DateParts parts = parts_of(date);
    return left(date, 4) + two_digits(days_in_month(parts.year, parts.month));
}

// The thirty-day count ignores the day of the month: from 960131 to 960201 it gives 30, where the
// exact count gives 1.
int SPDAYS(std::string_view first, std::string_view second, DayCount count) {
    const DateParts from = parts_of(first);
    const DateParts to = parts_of(second);
    if (count == DayCount::thirty_day_months)
        return 30 * (12 * (to.year - from.year) + to.month - from.month);
    return days_since_1900(to) - days_since_1900(from);
}

std::string FNDATEDOTS(std::string_view date) {
    return left(date, 2) + "." + middle(date, 3, 2) + "." + right(date, 2);
}

std::string SPREPDAT(std::string_view date, DayStyle style) {
    const DateParts parts = parts_of(date);
    if (!is_month(parts.month)) return "";
    return std::string(month_names[parts.month - 1]) + " " + day_text(date) +
           (style == DayStyle::ordinal ? ordinal_suffix(parts.day) : "") + ", " +
           std::to_string(full_year(parts.year));
}

std::string SPSRPDAT(std::string_view date) {
    const int month = parts_of(date).month;
    if (!is_month(month)) return "";
    return left(month_names[month - 1], 3) + " " + day_text(date) + "/" + left(date, 2);
}

}  // namespace torvanek
