#pragma once

#include "library/program.h"

namespace torvanek {

/// Prints the open orders that are required in a range of dates, with their lines and totals.
///
/// Reads nothing that another program hands it. Leaves the division table and `calling_program`.
Handover OEBG(Station& station);

}  // namespace torvanek
