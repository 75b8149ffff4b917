#pragma once

#include <string_view>

namespace torvanek {

/// The countries in which a division's tax-on-tax flag charges the first tax on the amount plus the second
/// tax. Which reach a figure has is each program's own rule, and the programs differ:
/// - `canada`: line entry's lines, which posting's lines keep (posting takes the discount off the first
///   tax that line entry saved and works out no other), and the charges of batch posting and the one-step
///   invoice;
/// - `all_but_us`: line entry's charges, the charges of single posting, and an open order's packing slip and
///   confirmation.
/// A posted document's slip and invoice show what posting stored.
enum class TaxOnTaxReach { canada, all_but_us };

/// Whether the first tax is charged on the second, for a division whose flag is `division_charges`.
constexpr bool first_tax_on_second(bool division_charges, std::string_view country_code,
                                   TaxOnTaxReach reach) {
    if (!division_charges) return false;
    return reach == TaxOnTaxReach::canada ? country_code == "C" : country_code != "U";
}

}  // namespace torvanek
