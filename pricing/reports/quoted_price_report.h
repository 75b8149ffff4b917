#pragma once

#include "library/program.h"

namespace torvanek {

/// Prints the rows of the customer pricing tables.
Handover OEQR(Station& station);

}  // namespace torvanek
