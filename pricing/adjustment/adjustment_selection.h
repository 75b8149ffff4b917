#pragma once

#include <optional>

#include "pricing/adjustment/adjustment.h"

namespace torvanek::pricing {

/// The selection screen. Nothing when the user leaves it.
std::optional<Adjustment> ask_adjustment(Station& station);

}  // namespace torvanek::pricing
