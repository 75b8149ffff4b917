#pragma once

#include "library/station.h"

namespace torvanek::order_lines {

/// Takes the code of an open job of the customer, on the message rows. Blank for none.
Text<6> SPOELN05(Station& station, const Text<6>& customer_code, const Text<6>& offered);

}  // namespace torvanek::order_lines
