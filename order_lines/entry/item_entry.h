#pragma once

#include "order_lines/order_in_hand.h"

namespace torvanek::order_lines {

/// A line as the clerk left its item code.
struct ItemEntry {
    ItemLine sold;
    /// The line is still to be described and priced.
    bool new_item = false;
    Key key = key_enter;
};

/// Takes the item code of line `number`, which is on screen row `row` and may lie behind the last. Another
/// code than it had starts the line afresh. Enter ends the entry only with a code that is accepted; after
/// another key a refused code leaves the line as it was.
ItemEntry enter_item(const OrderInHand& order, int number, int row);

/// Tells the clerk, where the firm wants it, that the item is below its minimum once `taken` is gone.
void warn_if_below_minimum(const OrderInHand& order, const Item& item, double taken = 0);

}  // namespace torvanek::order_lines
