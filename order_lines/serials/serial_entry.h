#pragma once

#include "order_lines/serials/serial_work.h"

namespace torvanek::order_lines {

enum class Quantity { ordered, shipped };

/// Lets the clerk spread a quantity over the item's serial numbers in stock, and keeps the result in `work`.
/// On an order, shipping more of a number than is left is refused; what is ordered beyond it is back-ordered.
/// A credit note takes back only what was sold to its bill-to and not taken back yet.
///
/// Nothing when the item has no numbers in stock: its quantity is typed. The quantity shipped is then what
/// the document ships of the item's numbers, also when the clerk gives the grid up, so that no unit leaves
/// without its number. The quantity ordered is the sum of the grid, and 0, to be typed, when it is given up.
std::optional<double> SPOELN02(Station& station, SerialWork& work, const Item& item,
                               const DocumentHeader& header, Quantity quantity);

}  // namespace torvanek::order_lines
