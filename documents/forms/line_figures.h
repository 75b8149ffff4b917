#pragma once

#include <string>
#include <string_view>

#include "records/orders/document_line.h"

namespace torvanek::documents {

/// Right-justified in `width`. A longer text loses its leading blanks, and then its end.
std::string fitted(std::string_view text, int width);

/// The picture of a number with two decimals in `width` columns: "###.##" for 6.
std::string two_decimals(int width);

/// With two decimals when it has no more, else with up to four.
std::string price_text(double price, int width);

/// What posting put on back order, as far as the line is still short.
float backordered_quantity(const DocumentLine& line);

/// The line's discount when it is one to show: 0 for none, and for a line that is not charged at all.
float partial_discount(const DocumentLine& line);

/// What stands in the extension column.
enum class Charged { included, no_charge, by_extension };

/// A price counts as none when it is 0 to `price_decimals`.
Charged how_charged(const DocumentLine& line, int price_decimals = 4);

}  // namespace torvanek::documents
