#pragma once

#include "library/station.h"
#include "utilities/duty/listing_selection.h"

namespace torvanek::utilities {

/// Has the printer or a report file set up, and lists the selected rebates by supplier and invoice: the
/// domestic ones and the imported ones apart.
void print_listing(Station& station, const TextRange& dates, const ListingSelection& selection);

}  // namespace torvanek::utilities
