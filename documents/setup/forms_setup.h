#pragma once

#include "library/program.h"

namespace torvanek {

/// The forms set-up: where the fields of each form print, and the length of the shipping labels.
///
/// Reads nothing that another program hands it. Leaves `run_mode` as `master_menu_run` when the user asks for
/// the master menu, and `calling_program`.
Handover OEFM(Station& station);

}  // namespace torvanek
