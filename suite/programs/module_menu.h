#pragma once

#include "library/program.h"

namespace torvanek {

/// The menu of order entry. It opens on the page that started the calling program.
///
/// Reads `calling_program` and `run_mode`. Leaves the chosen program's `run_mode` and `calling_program`, and
/// clears what the programs on the road of an order hand each other.
Handover MENU(Station& station);

}  // namespace torvanek
