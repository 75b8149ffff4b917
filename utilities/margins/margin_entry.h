#pragma once

#include "library/station.h"

namespace torvanek::utilities {

/// Corrects the margin figures of posted documents, and with them their customers' sales statistics.
void adjust_margins(Station& station);

}  // namespace torvanek::utilities
