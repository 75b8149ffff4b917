#pragma once

#include "order_header/draft.h"
#include "order_header/next_step.h"

namespace torvanek::order_header {

/// Leads through the fields of a draft that is on the screen, and saves it when the user confirms it.
NextStep edit_header(Station& station, const Tables& tables, Draft& draft);

}  // namespace torvanek::order_header
