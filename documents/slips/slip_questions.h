#pragma once

#include <optional>

#include "documents/slips/slip_request.h"

namespace torvanek::documents {

/// The selection screen. With an order that was handed over, it asks only how to print that one. Nothing when
/// the user leaves.
std::optional<SlipRequest> ask_slip_request(Station& station,
                                            const std::optional<DocumentHeader>& handed_over);

}  // namespace torvanek::documents
