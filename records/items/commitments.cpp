/*
 * Turns the quantities of document lines into what their items hold for open orders, and adds that
 * to the stored item records or takes it off again. Committing and releasing lines share one loop
 * and differ only in the function handed to it, which changes the item in memory before the loop
 * writes it back.
 */
#include "records/items/commitments.h"

#include <algorithm>

#include "library/common/rounding.h"
#include "records/damaged_numbers.h"

namespace torvanek {
namespace {

constexpr int quantity_decimals = 4;

void change_items(const ItemFiles& items, const DocumentLines& lines,
                  void (*change)(Item&, const Commitment&)) {
    for (const auto& [record, line] : lines) {
        if (!line.is_stock()) continue;
        // Looked up anew for each line, so two lines with the same item add up instead of the
        // second undoing the first.
        auto item = find_item(items, line.item_code, line.location);
        if (!item) continue;
        check_commitments(items.inventor, *item);
        change(item->fields, commitment_of(line));
        items.inventor.write(item->record, item->fields);
    }
}

}  // namespace

Commitment commitment_of(const DocumentLine& line) {
    const double ordered = stock_quantity(line, FNROUND(line.ordered_qty, quantity_decimals));
    const double shipped = stock_quantity(line, FNROUND(line.shipped_qty, quantity_decimals));
    // In stock units, 10 ordered and 4 shipped give 4 committed and 6 backordered; 4 ordered and
    // 10 shipped give 10 and 0.
    return {.committed = shipped, .backordered = std::max(ordered - shipped, 0.0)};
}

void commit(Item& item, const Commitment& commitment) {
    if (!item.keeps_stock()) return;
    item.committed_qty = FNROUND(item.committed_qty + commitment.committed, quantity_decimals);
    item.backordered_qty = FNROUND(item.backordered_qty + commitment.backordered, quantity_decimals);
}

void release(Item& item, const Commitment& commitment) {
    if (!item.keeps_stock()) return;
    commit(item, {.committed = -commitment.committed, .backordered = -commitment.backordered});
    if (item.committed_qty < 0) item.committed_qty = 0;
}

void commit_lines(const ItemFiles& items, const DocumentLines& lines) {
    change_items(items, lines, commit);
}

void release_lines(const ItemFiles& items, const DocumentLines& lines) {
    change_items(items, lines, release);
}

}  // namespace torvanek
