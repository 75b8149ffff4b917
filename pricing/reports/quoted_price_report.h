#pragma once

#include "library/program.h"

namespace torvanek {

/// Prints the rows of the customer pricing tables.
///
/// Reads `calling_program`. Leaves `calling_program` when the order entry menu started it.
Handover OEQR(Station& station);

}  // namespace torvanek
