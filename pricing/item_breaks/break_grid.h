#pragma once

#include <optional>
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

/// The rows of a full table.
constexpr int most_breaks = 320;

/// Edits the quantities and prices until the user confirms them. Rows that have neither are dropped. A full
/// table opens past its last page, so it comes back at once, as nothing to save.
std::optional<std::vector<PriceBreak>> edit_breaks(Station& station, const BreakHeading& heading,
                                                   std::vector<PriceBreak> rows);

}  // namespace torvanek::pricing
