#pragma once

#include "library/program.h"

namespace torvanek {

/// Keeps the pricing tables of bill-to customers and of customer types.
///
/// Reads `calling_program`, by which receivables asks for the tables of customer types, and
/// `single_location`, which says whether the tables are kept by division. Leaves the division table, and
/// `calling_program` when the order entry menu started it.
Handover OECT(Station& station);

}  // namespace torvanek
