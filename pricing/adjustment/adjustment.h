#pragma once

#include <functional>

#include "dialogs/selection/answers.h"
#include "library/station.h"
#include "records/prices/special_price.h"

namespace torvanek::pricing {

struct PriceChange {
    enum class Kind { percentage, fixed_amount };

    Kind kind = Kind::percentage;
    /// Negative to lower the price.
    double by = 0;
    int decimals = 2;
};

/// Which quoted prices change, and how.
struct Adjustment {
    CodeRange bill_tos;
    CodeFilter division;
    /// A company's only division is not asked about, so it also stands for the rows of all divisions; and
    /// so does a division's only profit centre for the rows of all profit centres.
    bool is_only_division = false;
    CodeFilter profit_center;
    bool is_only_profit_center = false;
    CodeRange items;
    /// Blank for all.
    Text<3> product_line;
    PriceChange change;

    /// Never a row without a quoted price: it prices by a level or a discount, and must go on doing so.
    bool selects(const SpecialPrice& row) const;
};

/// Never below 0, nor above what the pricing table takes.
double adjusted_price(double price, const PriceChange& change);

/// Changes all the selected prices in one update. `show` sees each row before it takes its new price.
/// Returns how many prices differ from what they were.
int adjust_prices(Station& station, const Adjustment& adjustment,
                  const std::function<void(const SpecialPrice&, double new_price)>& show);

}  // namespace torvanek::pricing
