#pragma once

#include <span>
#include <string>
#include <vector>

#include "dialogs/selection/answers.h"
#include "records/items/item.h"
#include "records/orders/documents.h"
#include "records/statistics/duty_rebate.h"

namespace torvanek::utilities {

enum class Origin : char { domestic = 'D', imported = 'I' };

/// May be neither of the two.
Origin origin_of(const Item& item);

/// Whether the document was posted within `dates`, with a carrier text that says that duty is not included.
bool earns_rebates(const DocumentHeader& document, const TextRange& dates);

/// The serial numbers on the "S/N" comment lines at the start of `lines`.
std::vector<std::string> leading_serials(std::span<const Numbered<DocumentLine>> lines);

/// One rebate for the line or, when it has serial numbers, one for each unit; none without duty. A quantity
/// that no period file could hold gives just enough of them to overfill one.
std::vector<DutyRebate> rebates_of_line(const DocumentHeader& document, const DocumentLine& line,
                                        const Item& item, const std::vector<std::string>& serials);

}  // namespace torvanek::utilities
