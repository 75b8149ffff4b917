#pragma once

#include "library/program.h"

namespace torvanek {

/// Prints, for one group of sales reps, each customer invoiced with its address and its monthly totals.
///
/// Reads nothing that another program hands it. Leaves `calling_program`.
Handover OERF(Station& station);

}  // namespace torvanek
