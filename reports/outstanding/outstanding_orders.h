#pragma once

#include "library/program.h"

namespace torvanek {

/// Prints the open orders. With `OESH` as its calling program it is the shipping schedule, which chooses
/// them by their required date.
///
/// Reads `calling_program`. Leaves the division table and `calling_program`.
Handover OEOS(Station& station);

}  // namespace torvanek
