/*
 * Reads, matches and rewrites special prices, which hang in one chain for each owner, linked by
 * `next_record`. Several ship-to tables can share a chain, so reading and writing pick out the
 * rows that `PricingTable` holds and leave the others in place.
 */
#include "records/prices/special_price.h"

#include "records/chains.h"
#include "records/wildcards.h"

namespace torvanek {

Text<6> type_owner_code(int type_number) {
    return "TYPE" + two_digits(type_number);
}

std::vector<Numbered<SpecialPrice>> special_prices(const IVSPCUST& ivspcust, RecordNumber first,
                                                   Caller caller) {
    return live_chain(ivspcust, first, &SpecialPrice::next_record, caller);
}

std::optional<int> wildcards_if_covered(const SpecialPrice& row, const PricedItem& item) {
    const bool ship_to =
        !item.ship_to_code || row.ship_to_code == *item.ship_to_code || row.ship_to_code == every_ship_to;
    const bool division = row.division == item.division || row.division == every_division;
    const bool profit_center =
        row.profit_center == item.profit_center || row.profit_center == every_profit_center;
    // Minimum quantity is not looked at here, so a covered item may still fall short of it.
    const bool in_range = row.from_item <= item.item_code && item.item_code <= row.to_item;
    if (row.is_free() || !ship_to || !division || !profit_center || !in_range) return std::nullopt;
    return wildcards_in_match(row.product_line_pattern, item.product_line);
}

std::vector<SpecialPrice> read_pricing_table(const IVSPCUST& ivspcust, const PricingTable& table) {
    std::vector<SpecialPrice> rows;
    for (const auto& [record, row] : special_prices(ivspcust, table.first_special_price)) {
        if (table.holds(row)) rows.push_back(row);
    }
    return rows;
}

RecordNumber write_pricing_table(const IVSPCUST& ivspcust, const PricingTable& table,
                                 const std::vector<SpecialPrice>& rows) {
    auto row = rows.begin();
    // Unlike `special_prices`, this walk needs the free records too, since they take new rows.
    // With a chain of own, foreign and free records, three new rows fill the first and third, and
    // the last is appended.
    for (auto& [record, stored] : ivspcust.chain(table.first_special_price, &SpecialPrice::next_record)) {
        if (!stored.is_free() && !table.holds(stored)) continue;
        if (row == rows.end()) {
            stored.mark_free();
        } else {
            // The new row brings a link of its own, often from an earlier read. Storing that would
            // cut or misdirect the chain, so the record's present link is put back.
            const Integer next = stored.next_record;
            stored = *row++;
            stored.next_record = next;
        }
        ivspcust.write(record, stored);
    }
    return append_to_chain(ivspcust, table.first_special_price, &SpecialPrice::next_record,
                           {row, rows.end()});
}

}  // namespace torvanek
