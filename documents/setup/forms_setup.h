#pragma once

#include "library/program.h"

namespace torvanek {

/// The forms set-up: where the fields of each form print, and the length of the shipping labels.
Handover OEFM(Station& station);

}  // namespace torvanek
