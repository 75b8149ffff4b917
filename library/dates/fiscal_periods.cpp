/*
 * Builds the table of period end dates and finds the period of a date in it. Lookups go through
 * `period_end_date`, which turns a running period number into a fiscal year and a place within it.
 * An empty end date marks a period that does not exist.
 */
#include "library/dates/fiscal_periods.h"

#include "library/dates/dates.h"

namespace torvanek {

std::array<FiscalYear, open_fiscal_years> calendar_fiscal_years(std::string_view first_period) {
    std::array<FiscalYear, open_fiscal_years> years;
    const DateParts first = parts_of(first_period);
    // Months are counted from year 0, with January as 0, so that years roll over by division: 9604
    // gives 1155, which splits back into year 96 and month 4.
    int months = first.year * 12 + first.month - 1;
    for (FiscalYear& fiscal_year : years) {
        for (std::string& end_date : fiscal_year.period_end_dates) {
            const int year = months / 12;
            const int month = months++ % 12 + 1;
            if (year <= 99) end_date = date_of({year, month, days_in_month(year, month)});
            // Overwritten for each month, so the last one stays: a year that begins in 9604 gets
            // "97".
            fiscal_year.year_code = two_digits(year);
        }
    }
    return years;
}

// Takes the first match, so it relies on the end dates ascending.
int fiscal_period(const SHAREDBLOCK& shared, std::string_view date) {
    for (int period = 1; period <= last_period; ++period) {
        const std::string end_date = period_end_date(shared, period);
        if (!end_date.empty() && end_date >= date) return period;
    }
    return 0;
}

// Period 1 has no stored start, so `fiscal_period` gives 1 for any earlier date. Comparing YYMM
// shuts those out: with an end of 960430, 960315 is refused.
bool within_fiscal_years(const SHAREDBLOCK& shared, std::string_view date) {
    const int period = fiscal_period(shared, date);
    return period > 1 || (period == 1 && left(date, 4) == left(period_end_date(shared, 1), 4));
}

std::string year_code(const SHAREDBLOCK& shared, int fiscal_year) {
    if (fiscal_year < 1 || fiscal_year > open_fiscal_years) return "";
    return shared.fiscal_years[fiscal_year - 1].year_code;
}

std::string period_end_date(const SHAREDBLOCK& shared, int period) {
    if (period < 1 || period > last_period) return "";
    return shared.fiscal_years[fiscal_year_of(period) - 1].period_end_dates[period_in_year(period) - 1];
}

}  // namespace torvanek
