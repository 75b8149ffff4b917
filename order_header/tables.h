#pragma once

#include <string>
#include <string_view>

#include "library/lookup/pick_list.h"
#include "library/station.h"

namespace torvanek::order_header {

/// What header entry reads once, when it starts.
struct Tables {
    explicit Tables(Station& station);

    /// The code of terms and of a customer type is its number.
    PickList terms;
    PickList customer_types;
    PickList sales_reps;
    /// The company's option; a customer's comment can still switch its own aging off.
    bool shows_aging = true;
};

/// The message for the first table that is longer than header entry allows; empty when there is none.
std::string_view exceeded_limit(const Tables& tables);

/// Empty for a code, or a number, that is not in the list.
std::string description_of(const PickList& list, std::string_view code);
std::string description_of(const PickList& list, int number);

}  // namespace torvanek::order_header
