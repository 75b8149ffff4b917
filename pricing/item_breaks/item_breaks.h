#pragma once

#include "library/program.h"

namespace torvanek {

/// Keeps the quantity price breaks of items.
///
/// Reads nothing that another program hands it. Leaves the division table and `calling_program`.
Handover OEIT(Station& station);

}  // namespace torvanek
