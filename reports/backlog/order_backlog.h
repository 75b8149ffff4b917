#pragma once

#include "library/program.h"

namespace torvanek {

/// Prints the open orders that are required in a range of dates, with their lines and totals.
Handover OEBG(Station& station);

}  // namespace torvanek
