#pragma once

#include <optional>
#include <string>

#include "library/lookup/pick_list.h"
#include "reports/orders/order_filter.h"

namespace torvanek::reports {

struct BookedSelection : OrderFilter {
    bool margin_report = false;
    /// The margin report shows only the documents whose margin is below this percentage; 0 for all.
    float exception_margin = 0;
    /// 'O' order number, 'C' customer, 'S' sales rep, 'P' product.
    char sort = 'O';
    /// 'D' detailed, 'S' summarized.
    char layout = 'D';

    bool detailed() const { return layout == 'D'; }
    bool shows_all() const { return !margin_report || exception_margin <= 0; }
    std::string title() const {
        return margin_report ? "Margin on Order Booked Report" : "Orders Booked Report";
    }
};

/// Nothing when the user leaves, or when there are no documents.
std::optional<BookedSelection> ask_booked_selection(Station& station, const PickList& reps);

}  // namespace torvanek::reports
