#pragma once

#include "library/program.h"

namespace torvanek {

/// Shows the report that this station printed to the screen, and returns to the menu. It keeps
/// `calling_program`, so that the menu opens where the report was chosen.
///
/// Reads and writes nothing else that programs hand each other.
Handover SCRP(Station& station);

}  // namespace torvanek
