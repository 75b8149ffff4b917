#pragma once

#include <string>

#include "records/orders/documents.h"

// What is ordered is valued here, shipped or not.

namespace torvanek::reports {

/// What the overall discount leaves of an amount: 0.9 for 10%. A discount given as an amount is a share of
/// what all that the order's `lines` order is worth, and takes at most all of it.
double discount_factor(const DocumentHeader& order, const DocumentLines& lines);

/// Whether `discount_factor` looks at the lines at all: only for a discount given as an amount.
bool discount_needs_lines(const DocumentHeader& order);

/// Rounded to the cent before it is divided by the price multiplier.
double ordered_value(const DocumentLine& line, double discount_factor);

/// The summarized report takes the overall discount off the sum, not off each line.
double ordered_value(const DocumentHeader& order, const DocumentLines& lines);

/// Never below 0.
float unshipped_qty(const DocumentLine& line);

/// Right-justified. Decimals that do not fit are cut; whole digits never are.
std::string quantity_text(float quantity, int width = 6);
std::string quantity_text(double quantity, int width = 6);

}  // namespace torvanek::reports
