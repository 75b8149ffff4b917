#pragma once

#include "library/station.h"

namespace torvanek::utilities {

// Each asks its question under the menu, and stores the answer.

/// The number that the next order or credit note gets.
void change_order_number(Station& station);

/// Whether order entry shows a customer's aging.
void change_aging_display(Station& station);

}  // namespace torvanek::utilities
