#pragma once

#include "order_lines/entry/item_entry.h"

namespace torvanek::order_lines {

/// Takes the cells behind the item code, one after the other, for the line on screen row `row`.
DocumentLine enter_cells(OrderInHand& order, const ItemEntry& entry, int row);

}  // namespace torvanek::order_lines
