#pragma once

#include "order_lines/serials/serial_work.h"

namespace torvanek::order_lines {

enum class Quantity { ordered, shipped };

/// Lets the clerk spread a quantity over the item's serial numbers in stock, and keeps the result in `work`.
/// On an order, shipping more of a number than is left is refused; what is ordered beyond it is back-ordered.
/// Returns the sum; with 0 the quantity is still to be typed.
double SPOELN02(Station& station, SerialWork& work, const Item& item, const DocumentHeader& header,
                Quantity quantity);

}  // namespace torvanek::order_lines
