#pragma once

#include <vector>

#include "library/station.h"

namespace torvanek::documents {

/// A label for each carton of these `IVTOP` records. It asks for each order's cartons and attention line.
void print_order_labels(Station& station, const std::vector<RecordNumber>& orders);

}  // namespace torvanek::documents
