#pragma once

#include "dialogs/selection/answers.h"
#include "library/station.h"

namespace torvanek::utilities {

inline constexpr char both_origins = 'B';

struct ListingSelection {
    TextRange invoices;
    TextRange suppliers;
    /// The letter of an `Origin`, or `both_origins`.
    char kind = both_origins;
};

/// The selection screen of the listing. False when the user leaves; what was entered is held even then.
bool ask_listing(Station& station, TextRange& dates, ListingSelection& selection);

}  // namespace torvanek::utilities
