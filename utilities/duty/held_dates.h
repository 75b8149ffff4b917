#pragma once

#include <string_view>

#include "dialogs/selection/answers.h"
#include "library/dates/dates.h"
#include "library/shared_block.h"

namespace torvanek::utilities {

// The creation and the listing share one range of dates. Each end of it is empty until it has been entered.

inline constexpr std::string_view end_before_start = "Must be later or same as starting date.";

inline std::string offered_start(const SHAREDBLOCK& shared, const TextRange& dates) {
    return dates.first.empty() ? first_of_month(shared.accounting_date) : dates.first;
}

}  // namespace torvanek::utilities
