#pragma once

#include "library/program.h"

namespace torvanek {

/// Prints what customers have returned: credit note by credit note, or summed by product against the sales.
///
/// Reads nothing that another program hands it. Leaves `calling_program`.
Handover OERT(Station& station);

}  // namespace torvanek
