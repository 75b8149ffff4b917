#pragma once

#include <vector>

#include "order_lines/order_in_hand.h"

namespace torvanek::order_lines {

/// What is asked once the lines are confirmed.
struct Extras {
    OverallDiscount discount;
    /// At most three.
    std::vector<ChargeLine> charges;
};

/// Saves the lines with their totals, commitments and serial numbers, in one update. False, with nothing
/// written, when the document has been posted or deleted meanwhile.
[[nodiscard]] bool save_lines(OrderInHand& order, const Extras& extras);

/// Deletes the document if no line of it was ever saved, and tells whether it did.
bool delete_if_empty(Station& station, const Document& opened);

}  // namespace torvanek::order_lines
