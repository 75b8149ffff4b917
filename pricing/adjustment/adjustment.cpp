/*
 * Applies one price change to the quoted prices that fit a selection. `adjust_prices` walks the
 * price rows block by block, lets `selects` pick them, works out each price with `adjusted_price`
 * and commits all writes as one update.
 */
#include "pricing/adjustment/adjustment.h"

#include "library/common/rounding.h"
#include "platform/files/update.h"
#include "pricing/grids/table_grid.h"
#include "records/prices/blocks.h"
#include "records/wildcards.h"

namespace torvanek::pricing {

bool Adjustment::selects(const SpecialPrice& row) const {
    const bool in_division =
        division.admits(row.division) || (is_only_division && row.division == every_division);
    const bool in_profit_center = profit_center.admits(row.profit_center) ||
                                  (is_only_profit_center && row.profit_center == every_profit_center);
    // The row's whole item range has to lie within the selection: with items B to D chosen, a row
    // from A to C is left alone.
    return !row.is_free() && bill_tos.holds(row.owner_code) && in_division && in_profit_center &&
           (product_line.blank() || wildcards_in_match(row.product_line_pattern, product_line)) &&
           items.first <= row.from_item.view() && row.to_item.view() <= items.last && row.special_price > 0;
}

double adjusted_price(double price, const PriceChange& change) {
    const double old_price = FNROUNDCVD(price, 4);
    // A price of 10.00 changed by 5 percent gives (5 + 100) * 10 / 100 = 10.50.
    const double new_price = change.kind == PriceChange::Kind::fixed_amount
                                 ? old_price + change.by
                                 : (change.by + 100) * old_price / 100;
    // A price stays within what the pricing table takes, so that line entry can sell at it.
    return FNMIN(FNMAX(FNROUND(new_price, change.decimals), 0), highest_amount);
}

int adjust_prices(Station& station, const Adjustment& adjustment,
                  const std::function<void(const SpecialPrice&, double new_price)>& show) {
    const IVSPCUST ivspcust(station);
    Update update(station.files, {ivspcust});
    int changed = 0;
    const auto adjust = [&](SpecialPrice& row) {
        if (!adjustment.selects(row)) return false;
        const double new_price = adjusted_price(row.special_price, adjustment.change);
        show(row, new_price);
        // Has to come before the row takes its new price. A row whose price rounds back to itself
        // is still written, but not counted.
        if (new_price != FNROUNDCVD(row.special_price, 4)) ++changed;
        row.special_price = new_price;
        return true;
    };
    for_each_block(ivspcust, [&](RecordNumber first, std::span<SpecialPrice> rows) {
        // Each run of adjusted rows goes back in one write.
        std::size_t run = 0;
        // Goes one past the last row, so that a run reaching the block's end is written too. If
        // rows 0, 1 and 3 of four are adjusted, 0 and 1 go in one write and 3 in another.
        for (std::size_t at = 0; at <= rows.size(); ++at) {
            if (at < rows.size() && adjust(rows[at])) continue;
            if (at > run)
                ivspcust.write_bytes(first + static_cast<int>(run),
                                     std::as_bytes(rows.subspan(run, at - run)));
            run = at + 1;
        }
    });
    update.commit();
    return changed;
}

}  // namespace torvanek::pricing
