#pragma once

#include <vector>

#include "library/station.h"
#include "records/prices/special_price.h"

namespace torvanek::pricing {

/// The columns of row 1 at which these values go.
struct PricingHeading {
    int bill_to = 0;
    int ship_to = 0;
    int division = 0;
    int profit_center = 0;
    int page = 0;
};

PricingHeading draw_pricing_grid(Station& station);

/// Edits the rows until the user confirms them. Only the items kept at `division` can be entered, unless it
/// is `every_division`.
std::vector<SpecialPrice> PricingGridLoop(Station& station, const PricingHeading& heading,
                                          const Text<2>& division, std::vector<SpecialPrice> rows);

}  // namespace torvanek::pricing
