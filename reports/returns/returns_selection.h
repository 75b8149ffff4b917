#pragma once

#include <optional>

#include "dialogs/selection/answers.h"
#include "records/orders/documents.h"

namespace torvanek::reports {

struct ReturnsSelection {
    CodeRange bill_to;
    TextRange numbers;
    TextRange dates;
    CodeRange products;
    /// 'C' customer detail, 'P' product summary.
    char layout = 'C';

    /// Posted credit notes; for the summary invoices too, but no document marked "NR" in its comment.
    bool admits(const DocumentHeader& header) const;

    /// A product in the range. An end that was cleared is open, so that non-stock and deleted items count.
    bool admits(const DocumentLine& line) const;
};

/// Nothing when the user leaves, or when there are no documents.
std::optional<ReturnsSelection> ask_returns_selection(Station& station);

}  // namespace torvanek::reports
