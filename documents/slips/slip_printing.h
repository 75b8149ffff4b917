#pragma once

#include "library/program.h"

namespace torvanek {

/// Prints pick slips, packing slips or confirmations, and shipping labels: of the order that order entry
/// handed over, or of a selection.
Handover OESL(Station& station);

}  // namespace torvanek
