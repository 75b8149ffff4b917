#pragma once

#include "library/program.h"

namespace torvanek {

/// Prints pick slips, packing slips or confirmations, and shipping labels: of the order that order entry
/// handed over, or of a selection.
///
/// Reads `calling_program`, `order_record` and `confirmation_request`. Leaves `confirmation_request` false
/// once it has taken it, the division table and `calling_program`.
Handover OESL(Station& station);

}  // namespace torvanek
