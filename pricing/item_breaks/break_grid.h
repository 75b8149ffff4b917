#pragma once

#include <vector>

#include "library/station.h"
#include "records/prices/price_break.h"

namespace torvanek::pricing {

/// The columns of row 1 at which these values go.
struct BreakHeading {
    int division = 0;
    int item = 0;
    int page = 0;
};

BreakHeading draw_break_grid(Station& station);

/// Edits the quantities and prices until the user confirms them. Rows that have neither are dropped.
std::vector<PriceBreak> edit_breaks(Station& station, const BreakHeading& heading,
                                    std::vector<PriceBreak> rows);

}  // namespace torvanek::pricing
