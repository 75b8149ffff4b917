#pragma once

#include <vector>

#include "records/receivables/invoice_series.h"

namespace torvanek::utilities {

/// In file order, without the deleted ones.
std::vector<InvoiceSeries> live_series(const ARINVNUM& arinvnum);

/// Makes these the only series of the file, inside an update that holds it. The options stay as they are.
void replace_series(const ARINVNUM& arinvnum, const std::vector<InvoiceSeries>& all_series);

}  // namespace torvanek::utilities
