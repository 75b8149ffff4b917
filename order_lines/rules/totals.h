#pragma once

#include <string>
#include <vector>

#include "order_lines/rules/line_figures.h"
#include "records/customers/sales_rep.h"
#include "records/orders/document_header.h"

namespace torvanek::order_lines {

/// What the totals depend on besides the lines and the tax codes and rates of the header.
struct TotalsRules {
    bool credit_note = false;
    std::string country_code = "C";
    /// The division charges the first tax on the second, where the country allows it.
    bool tax_on_tax = false;
    CommissionBasis commission = CommissionBasis::none;
};

/// The lines' totals as line entry shows and saves them; before the overall discount. The amount is kept to
/// the cent, the second tax to four decimals and the first tax not rounded: posting takes the taxes from the
/// header and rounds them to the cent only after the overall discount.
struct EntryLineTotals {
    double amount = 0;
    /// The lines' extensions, the sum to the cent at each line, as posting takes them: the most that the
    /// overall discount amount may take off.
    double extensions = 0;
    double tax1 = 0;
    /// Added to the amount; 0 when the prices include the second tax.
    double tax2 = 0;
    /// When they do: the tax within the lines whose items are flagged "E", and "I".
    double tax2_within_taxed = 0;
    double tax2_within_included = 0;
    double commission = 0;
};

EntryLineTotals line_totals(const std::vector<ItemLine>& lines, const DocumentHeader& header,
                            const TotalsRules& rules);

/// The charges' totals as line entry shows and saves them.
struct EntryChargeTotals {
    double amount = 0;
    double tax1 = 0;
    double tax2 = 0;
    double tax2_included = 0;
};

EntryChargeTotals charge_totals(const std::vector<ChargeLine>& charges, const DocumentHeader& header,
                                const TotalsRules& rules);

/// A percent above 0 goes before an amount.
struct OverallDiscount {
    double percent = 0;
    double amount = 0;

    /// The share that the percent leaves; 0 without one.
    float factor() const { return percent > 0 ? static_cast<float>((100 - percent) / 100) : 0; }
};

OverallDiscount discount_of(const DocumentHeader& header);

/// `discount` without an amount beyond `discount_amount_limits` of `subtotal`, so that the lines are billed
/// in full until a fitting amount is given. The lines may have changed since the amount was given, or an
/// earlier build have stored one beyond them.
OverallDiscount fitting(const OverallDiscount& discount, double subtotal);

/// What a customer who owes `balance` would owe with this order.
double balance_after(double balance, const EntryLineTotals& lines, const OverallDiscount& discount,
                     const EntryChargeTotals& charges);

/// The three figures under the grid.
struct Footer {
    double tax2 = 0;
    double tax1 = 0;
    double total = 0;

    bool operator==(const Footer&) const = default;
};

Footer footer_of(const EntryLineTotals& lines, float discount_factor, double discount_amount,
                 const EntryChargeTotals& charges);

}  // namespace torvanek::order_lines
