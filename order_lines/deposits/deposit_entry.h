#pragma once

#include "library/program.h"

namespace torvanek {

/// Takes a deposit on the order that header entry handed over.
Handover OEDP(Station& station);

}  // namespace torvanek
