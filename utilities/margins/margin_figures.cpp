#include "utilities/margins/margin_figures.h"

#include "library/common/rounding.h"

namespace torvanek::utilities {
namespace {

/// In double precision for the taxes too: a single holds 1234.56 as 1234.56006.
double to_cent(double amount) {
    return FNROUND(amount, 2);
}

double taxes_and_charges(const ProfitRecord& profit) {
    return to_cent(profit.tax1_amount) + to_cent(profit.tax2_amount) + to_cent(profit.charges_amount);
}

double corrected(double total, double before, double after) {
    return to_cent(to_cent(total) - to_cent(before) + to_cent(after));
}

}  // namespace

MarginFigures figures_of(const ProfitRecord& profit) {
    return {.cost = profit.cost_amount,
            .commission = profit.commission_amount,
            .tax1 = profit.tax1_amount,
            .tax2 = profit.tax2_amount,
            .sales = to_cent(to_cent(profit.document_total) - taxes_and_charges(profit))};
}

ProfitRecord with_figures(ProfitRecord profit, const MarginFigures& figures) {
    profit.cost_amount = figures.cost;
    profit.commission_amount = figures.commission;
    profit.tax1_amount = figures.tax1;
    profit.tax2_amount = figures.tax2;
    profit.document_total = to_cent(to_cent(figures.sales) + taxes_and_charges(profit));
    return profit;
}

SalesTotals corrected_month(const SalesTotals& month, const MarginFigures& before,
                            const MarginFigures& after) {
    return {.sales_amount = corrected(month.sales_amount, before.sales, after.sales),
            .cost_amount = corrected(month.cost_amount, before.cost, after.cost)};
}

}  // namespace torvanek::utilities
