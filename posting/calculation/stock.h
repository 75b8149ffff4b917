#pragma once

#include "posting/calculation/sale.h"

namespace torvanek::posting {

/// The unit cost at which a line is posted: that of the item's layers, or the line's own when they have none,
/// as line entry saved it (`stored_cost`).
double posted_unit_cost(const Sale& sale, const DocumentLine& line, const Item& item);

/// The cost of what a line ships, to the cent, at its `unit_cost`. `shipped` is in the line's units.
double line_cost(const DocumentLine& line, double shipped);

/// Takes what an invoice's line ships out of the item's layers and releases what the order held of it, or
/// puts a credit note's return into the older layer. An item that keeps no stock is left alone.
void move_stock(const Sale& sale, const DocumentLine& line, Item& item);

}  // namespace torvanek::posting
