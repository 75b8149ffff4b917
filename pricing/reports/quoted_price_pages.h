#pragma once

#include "dialogs/selection/answers.h"
#include "pricing/reports/report_parts.h"
#include "records/prices/special_price.h"

namespace torvanek::pricing {

/// Each is the letter that chooses it.
enum class QuotedOrder : char { item = 'I', bin_location = 'L', bill_to = 'B', ship_to = 'S' };

struct QuotedSelection {
    CodeRange bill_tos;
    CodeRange items;
    QuotedOrder order = QuotedOrder::item;
};

/// The row's ship-to, or its owner when it serves every ship-to.
Text<6> deliver_to_code(const SpecialPrice& row);

/// Prints the rows of `IVSPCUST` that the keys lead to, in the layout of the selection's order.
void print_quoted_prices(Station& station, const QuotedSelection& selection, const std::vector<SortKey>& keys,
                         ItemFinder& find_item);

}  // namespace torvanek::pricing
