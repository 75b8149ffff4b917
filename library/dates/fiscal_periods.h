#pragma once

#include <string>
#include <string_view>

#include "library/shared_block.h"

namespace torvanek {

// Periods are numbered 1 to 36 through the three fiscal years.

constexpr int last_period = periods_per_year * open_fiscal_years;

/// Three fiscal years of calendar months from the month YYMM on, each with the YY of its last month as its
/// code. A period that would end after 1999 is left out.
std::array<FiscalYear, open_fiscal_years> calendar_fiscal_years(std::string_view first_period);

/// The earliest period that ends on or after `date`; 0 when there is none.
int fiscal_period(const SHAREDBLOCK& shared, std::string_view date);

/// Whether `date` has a period and does not lie before the month in which period 1 ends.
bool within_fiscal_years(const SHAREDBLOCK& shared, std::string_view date);

/// 1 to 3.
constexpr int fiscal_year_of(int period) {
    return (period - 1) / periods_per_year + 1;
}

/// 1 to 12.
constexpr int period_in_year(int period) {
    return (period - 1) % periods_per_year + 1;
}

/// The two characters that name the files of fiscal year 1, 2 or 3; empty for any other.
std::string year_code(const SHAREDBLOCK& shared, int fiscal_year);

/// Empty for a period outside 1 to 36.
std::string period_end_date(const SHAREDBLOCK& shared, int period);

}  // namespace torvanek
