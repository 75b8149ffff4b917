#pragma once

#include "library/program.h"

namespace torvanek {

/// Posts a selection of orders and credit notes without asking about any of them, or in one step the one that
/// order entry handed over.
///
/// Reads `calling_program`, which says whether it posts in one step, `order_record` and `customer_record`
/// then, and `inventory_transactions`. Leaves `run_mode` as the kind of the last document that it came to;
/// for invoice printing after one step, `job_record` as `print_at_once` and the document in `order_record`,
/// `customer_record` and `billto_record`; otherwise those and `body_record` 0. Then `lock_wait_seconds` 0,
/// `single_location` and `calling_program`.
Handover OEPB(Station& station);

}  // namespace torvanek
