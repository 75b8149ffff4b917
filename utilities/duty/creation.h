#pragma once

#include <functional>
#include <string_view>

#include "dialogs/selection/answers.h"
#include "library/station.h"
#include "records/orders/document_header.h"

namespace torvanek::utilities {

/// From the first of the month in which the period ends, to its end.
TextRange period_window(const SHAREDBLOCK& shared, int period);

struct CreationProgress {
    std::function<void(std::string_view code, std::string_view name)> customer;
    std::function<void(const DocumentHeader& document, bool earns_rebates)> document;
};

/// Replaces the period's file by the rebates of the documents in its window, customer by customer in code
/// order. The old file stays unless the new one is complete. Throws `FileFull`.
void create_period(Station& station, int period, const CreationProgress& progress);

}  // namespace torvanek::utilities
