#pragma once

#include "library/program.h"

namespace torvanek {

/// Keeps the pricing tables of bill-to customers and of customer types.
Handover OECT(Station& station);

}  // namespace torvanek
