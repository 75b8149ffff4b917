#pragma once

#include "library/program.h"

namespace torvanek {

/// Prints what customers have returned: credit note by credit note, or summed by product against the sales.
Handover OERT(Station& station);

}  // namespace torvanek
