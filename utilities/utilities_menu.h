#pragma once

#include "library/program.h"

namespace torvanek {

/// The order entry utilities. The run mode "1" runs the removal of printed documents alone, and point of sale
/// gets the invoice number series alone.
Handover OEMN(Station& station);

}  // namespace torvanek
