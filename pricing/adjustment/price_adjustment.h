#pragma once

#include "library/program.h"

namespace torvanek {

/// Raises or lowers many quoted customer prices at once.
Handover OEAJ(Station& station);

}  // namespace torvanek
