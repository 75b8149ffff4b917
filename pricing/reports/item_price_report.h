#pragma once

#include "library/program.h"

namespace torvanek {

/// Prints the quantity price breaks of items.
///
/// Reads nothing that another program hands it. Leaves `calling_program`.
Handover OEKR(Station& station);

}  // namespace torvanek
