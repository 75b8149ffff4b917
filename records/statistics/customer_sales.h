#pragma once

#include <array>
#include <string_view>

#include "library/common/paths.h"
#include "platform/files/counted_file.h"

namespace torvanek {

/// Signed: credit notes lower them.
struct SalesTotals {
    Double sales_amount;
    Double cost_amount;
};

/// One customer's sales in one fiscal year. The customer's record leads to it.
struct CustomerSales {
    Text<6> customer_code;
    Text<6> bill_to_code;
    /// The prior year, then the months.
    std::array<SalesTotals, 1 + periods_per_year> period_totals;

    SalesTotals& prior_year() { return period_totals[0]; }
    const SalesTotals& prior_year() const { return period_totals[0]; }

    /// Month 1 to 12 of the fiscal year.
    SalesTotals& month(int number) { return period_totals.at(number); }
    const SalesTotals& month(int number) const { return period_totals.at(number); }
};
static_assert(sizeof(CustomerSales) == 220);

/// The customers' sales in the fiscal year of that code. Once a customer leads to its record the file is
/// there; the file of a year that no customer leads into yet is made.
struct ARSALE : CountedFile<CustomerSales> {
    ARSALE(Station& station, std::string_view year_code, Caller caller = Caller::current());
};

}  // namespace torvanek
