#pragma once

#include <array>
#include <string_view>

#include "records/orders/document_header.h"

namespace torvanek::documents {

/// The name, three address lines and the postal code, as stored. It refers to the header that it came from.
using Address = std::array<std::string_view, 5>;

Address ship_to_address(const DocumentHeader& header);
Address bill_to_address(const DocumentHeader& header);

/// The ship-to address when that customer pays and the bill-to address says nothing else.
Address sold_to_address(const DocumentHeader& header);

}  // namespace torvanek::documents
