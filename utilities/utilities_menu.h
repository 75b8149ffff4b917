#pragma once

#include "library/program.h"

namespace torvanek {

/// The order entry utilities. `removal_run` runs the removal of printed documents alone, and point of sale
/// gets the invoice number series alone.
///
/// Reads `run_mode` and `calling_program`. Leaves `run_mode` as `master_menu_run` when the user asks for the
/// master menu, the division table and `calling_program`.
Handover OEMN(Station& station);

}  // namespace torvanek
