#pragma once

#include <string>

#include "library/lookup/lookup_field.h"

// The master files as `SPSCROLL` takes them. A catalogue holds its overflow index as it stood when the
// catalogue was made, so make a new one to see codes that were added since.
//
//     const auto customer = SPSCROLL(station, customer_catalogue(station),
//                                    {.at = {19, 31}, .description_at = {19, 40}, .blank_allowed = true});

namespace torvanek {

/// Codes and 30-character names.
Catalogue customer_catalogue(Station& station, std::string prompt = "Enter customer code");

/// As `customer_catalogue`, with each customer's bill-to code in a further column.
Catalogue ship_to_catalogue(Station& station);

/// Codes and 35-character descriptions, from the sorted index alone.
Catalogue item_catalogue(Station& station);

/// As `item_catalogue`, with the items of the overflow index too.
Catalogue item_catalogue_with_overflow(Station& station);

/// As `item_catalogue`, with each item's location in a further column: for `SPSCROID`.
Catalogue located_item_catalogue(Station& station);

/// Account numbers of the company's length, and 30-character descriptions.
Catalogue account_catalogue(Station& station);

/// Codes and 30-character job names.
Catalogue job_catalogue(Station& station);

/// Each sales rep once, with its 25-character name.
PickList sales_rep_list(Station& station);

}  // namespace torvanek
