#pragma once

#include "library/program.h"

namespace torvanek {

/// Keeps the quantity price breaks of items.
Handover OEIT(Station& station);

}  // namespace torvanek
