#pragma once

#include <optional>
#include <string>

#include "library/lookup/pick_list.h"
#include "reports/orders/order_filter.h"

namespace torvanek::reports {

struct OutstandingSelection : OrderFilter {
    bool shipping_schedule = false;
    /// 'B' bill-to, 'S' ship-to, 'P' product, 'D' required date.
    char sort = 'B';
    /// 'D' detailed, 'S' summarized.
    char layout = 'D';

    bool detailed() const { return layout == 'D'; }
    std::string title() const {
        return shipping_schedule ? "Shipping Schedule" : "Outstanding Orders Report";
    }
};

/// Nothing when the user leaves, or when there are no documents.
std::optional<OutstandingSelection> ask_outstanding_selection(Station& station, const PickList& reps);

}  // namespace torvanek::reports
