#pragma once

#include "library/program.h"

namespace torvanek {

/// Prints invoices and credit notes with their labels and envelopes: a selection, or the one document that
/// order entry, posting or job costing handed over.
///
/// Reads `calling_program`, `order_record` and `run_mode`. Leaves `job_record` as `print_at_once` after it
/// printed forms (0 on the way back to order entry), `order_record` 0 after a selection, `run_mode` as the
/// user chose it, `customer_record` of the last document, `body_record` 0, the division table and
/// `calling_program`.
Handover OEDC(Station& station);

}  // namespace torvanek
