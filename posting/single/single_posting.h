#pragma once

#include "library/program.h"

namespace torvanek {

/// Posts the one order or credit note that was handed over, with the answers of its screens.
///
/// Reads `order_record`, `calling_program` and `inventory_transactions`. Leaves
/// `job_record` as `print_at_once` when the document is to be printed now and 0 otherwise, the customers of
/// the document in `customer_record` and `billto_record`, `lock_wait_seconds` 0, `single_location`, and
/// `calling_program`; but job costing's stays unless the invoice numbers are to be set up, and on the way to
/// the special accounts it is left alone.
Handover OEPS(Station& station);

}  // namespace torvanek
