/*
 * Converts between a profit record and the figures a user can correct, and carries a correction
 * into a month's sales statistics. Amounts are brought to the cent before they are added or
 * subtracted.
 */
#include "utilities/margins/margin_figures.h"

#include "library/common/rounding.h"

namespace torvanek::utilities {
namespace {

/// Each to the cent in double precision, the taxes too, though the profit record holds them as singles.
double taxes_and_charges(const ProfitRecord& profit) {
    return cents(profit.tax1_amount) + cents(profit.tax2_amount) + cents(profit.charges_amount);
}

// Replaces one document's share of a total: 500.00 with 100.00 before and 120.00 after becomes
// 520.00.
double corrected(double total, double before, double after) {
    return cents(cents(total) - cents(before) + cents(after));
}

}  // namespace

MarginFigures figures_of(const ProfitRecord& profit) {
    return {.cost = profit.cost_amount,
            .commission = profit.commission_amount,
            .tax1 = profit.tax1_amount,
            .tax2 = profit.tax2_amount,
            .sales = cents(cents(profit.document_total) - taxes_and_charges(profit))};
}

ProfitRecord with_figures(ProfitRecord profit, const MarginFigures& figures) {
    profit.cost_amount = figures.cost;
    profit.commission_amount = figures.commission;
    profit.tax1_amount = figures.tax1;
    profit.tax2_amount = figures.tax2;
    // Has to follow the tax assignments, since the taxes are read back from the record: sales of
    // 100 with taxes of 8 and 5 and charges of 10 give 123.
    profit.document_total = cents(cents(figures.sales) + taxes_and_charges(profit));
    return profit;
}

SalesTotals corrected_month(const SalesTotals& month, const MarginFigures& before,
                            const MarginFigures& after) {
    return {.sales_amount = corrected(month.sales_amount, before.sales, after.sales),
            .cost_amount = corrected(month.cost_amount, before.cost, after.cost)};
}

}  // namespace torvanek::utilities
