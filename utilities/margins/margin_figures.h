#pragma once

#include "records/statistics/customer_sales.h"
#include "records/statistics/profit_record.h"

namespace torvanek::utilities {

/// What can be corrected of a posted document. The taxes are stored as singles.
struct MarginFigures {
    double cost = 0;
    double commission = 0;
    double tax1 = 0;
    double tax2 = 0;
    /// The total less the taxes and the charges.
    double sales = 0;
};

MarginFigures figures_of(const ProfitRecord& profit);

/// The record with these figures, and the total that follows from them.
ProfitRecord with_figures(ProfitRecord profit, const MarginFigures& figures);

/// A customer's month once one of its documents has changed from `before` to `after`.
SalesTotals corrected_month(const SalesTotals& month, const MarginFigures& before,
                            const MarginFigures& after);

}  // namespace torvanek::utilities
