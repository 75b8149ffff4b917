#pragma once

#include "library/program.h"

namespace torvanek {

/// Prints the quantity price breaks of items.
Handover OEKR(Station& station);

}  // namespace torvanek
