#pragma once

#include "library/program.h"

namespace torvanek {

/// Creates, corrects and lists the duty rebates data base.
Handover OEDU(Station& station);

}  // namespace torvanek
