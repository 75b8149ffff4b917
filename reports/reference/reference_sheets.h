#pragma once

#include "library/program.h"

namespace torvanek {

/// Prints, for one group of sales reps, each customer invoiced with its address and its monthly totals.
Handover OERF(Station& station);

}  // namespace torvanek
