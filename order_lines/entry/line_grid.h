#pragma once

#include "order_lines/order_in_hand.h"

namespace torvanek::order_lines {

/// Edits the order's lines on the screen that `SPOELN04` drew, until the clerk confirms them or leaves none.
/// Empty lines at the end are dropped.
void edit_lines(OrderInHand& order, int page_number_column);

}  // namespace torvanek::order_lines
