#pragma once

#include "order_lines/serials/serial_work.h"

namespace torvanek::order_lines {

enum class Quantity { ordered, shipped };

/// Lets the clerk spread a quantity over the item's serial numbers in stock, and keeps the result in `work`.
/// Returns the sum; with 0 the quantity is still to be typed.
double SPOELN02(Station& station, SerialWork& work, const Item& item, Quantity quantity);

}  // namespace torvanek::order_lines
