#pragma once

#include "library/program.h"

namespace torvanek {

/// Posts the one order or credit note that was handed over, with the answers of its screens.
Handover OEPS(Station& station);

}  // namespace torvanek
