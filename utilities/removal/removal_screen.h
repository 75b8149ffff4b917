#pragma once

#include "library/station.h"

namespace torvanek::utilities {

/// Asks for a cut-off date and, once the user has confirmed it, removes the documents printed up to then.
void offer_removal(Station& station);

}  // namespace torvanek::utilities
