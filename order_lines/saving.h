#pragma once

#include <optional>
#include <string>
#include <vector>

#include "order_lines/order_in_hand.h"

namespace torvanek::order_lines {

/// What is asked once the lines are confirmed.
struct Extras {
    OverallDiscount discount;
    /// At most three.
    std::vector<ChargeLine> charges;
};

/// Why nothing was saved.
struct Unsaved {
    std::string message;
    /// Whether the clerk can put it right in the lines. Otherwise the document is no longer as it was read.
    bool back_to_lines = false;
};

/// Saves the lines with their totals, commitments and serial numbers, in one update. Nothing is written when
/// another station has changed, posted or deleted the document, its lines or their serial numbers since they
/// were read, or has taken a serial number that the clerk chose.
[[nodiscard]] std::optional<Unsaved> save_lines(OrderInHand& order, const Extras& extras);

/// Deletes the document if no line of it was ever saved and nobody else has changed it since it was read,
/// and tells whether it did.
bool delete_if_empty(Station& station, const Document& opened);

}  // namespace torvanek::order_lines
