#pragma once

#include "library/program.h"

namespace torvanek {

/// Raises or lowers many quoted customer prices at once.
///
/// Reads nothing that another program hands it. Leaves the division table and `calling_program`.
Handover OEAJ(Station& station);

}  // namespace torvanek
