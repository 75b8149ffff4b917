#pragma once

#include "library/program.h"

namespace torvanek {

/// Posts a selection of orders and credit notes without asking about any of them, or in one step the one that
/// order entry handed over.
Handover OEPB(Station& station);

}  // namespace torvanek
