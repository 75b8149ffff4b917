#pragma once

#include "library/program.h"

namespace torvanek {

/// Creates, corrects and lists the duty rebates data base.
///
/// Reads nothing that another program hands it. Leaves the division table and `calling_program`.
Handover OEDU(Station& station);

}  // namespace torvanek
