#pragma once

#include "library/program.h"

namespace torvanek {

/// Enters the lines of the order or credit note that header entry handed over.
Handover OELN(Station& station);

}  // namespace torvanek
