/*
 * Finds break prices, and reads and replaces the breaks of one division and item, by going through
 * the whole file. Tables lie mixed in it, so a record's place decides both its order in the table
 * and which price wins.
 */
#include "records/prices/price_break.h"

#include "library/common/rounding.h"
#include "records/wildcards.h"

namespace torvanek {

std::optional<double> break_price_for(const IVSPITEM& ivspitem, const Text<2>& division,
                                      const Text<12>& item_code, float quantity) {
    std::optional<double> price;
    for (const auto& [record, row] : ivspitem.all()) {
        if (row.item_code != item_code || row.break_qty > quantity) continue;
        // A later match replaces an earlier one, whichever of the two divisions it names. For
        // quantity 12, breaks from 1 and then from 10 give the second price; stored the other way
        // round, they give the price from 1.
        if (row.division == division || row.division == every_division)
            price = FNROUNDCVD(row.break_price, 4);
    }
    return price;
}

std::vector<PriceBreak> read_break_table(const IVSPITEM& ivspitem, const BreakTable& table) {
    std::vector<PriceBreak> rows;
    for (const auto& [record, row] : ivspitem.all()) {
        if (table.holds(row)) rows.push_back(row);
    }
    return rows;
}

void write_break_table(const IVSPITEM& ivspitem, const BreakTable& table,
                       const std::vector<PriceBreak>& rows) {
    const auto in_table = [&](const PriceBreak& row) {
        // Division and item come from `table`, so whatever `rows` hold there is ignored.
        return PriceBreak{table.division, table.item_code, row.break_qty, row.break_price};
    };
    auto row = rows.begin();
    for (auto [record, stored] : ivspitem.all()) {
        if (row != rows.end() && (stored.is_free() || table.holds(stored))) {
            ivspitem.write(record, in_table(*row++));
        } else if (table.holds(stored)) {
            // The new rows have run out, so what is left of the old table is freed.
            stored.mark_free();
            ivspitem.write(record, stored);
        }
    }
    for (; row != rows.end(); ++row) ivspitem.append(in_table(*row));
}

}  // namespace torvanek
