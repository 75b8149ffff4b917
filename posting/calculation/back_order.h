#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "posting/calculation/sale.h"

namespace torvanek::posting {

/// What a line orders beyond what it ships, in its own units; 0 when nothing is short.
double short_quantity(const DocumentLine& line);
bool any_line_is_short(const DocumentLines& lines);

struct ShortLine {
    std::string item_code;
    double quantity = 0;
};

/// What each short line of `sale` leaves to be shipped.
std::vector<ShortLine> short_lines(const Sale& sale);

/// The header of the back order of `invoice`, without lines, charges or totals.
DocumentHeader back_order_header(const Sale& sale, const DocumentHeader& invoice, int number);

/// What a short line leaves to be shipped.
DocumentLine back_order_line(const DocumentLine& line);

/// A note that names the invoice, then each short line with the comments under it, up to a blank one.
std::vector<DocumentLine> back_order_lines(const Sale& sale, const DocumentHeader& back_order);

}  // namespace torvanek::posting
