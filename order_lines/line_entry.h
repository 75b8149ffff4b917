#pragma once

#include "library/program.h"

namespace torvanek {

/// Enters the lines of the order or credit note that header entry handed over.
///
/// Reads `run_mode`, `order_record`, `customer_record`, `billto_record`, `existing_order`,
/// `customer_balance`, `calling_program`, `job_costing`, `job_record` and `confirmation_request`. Leaves
/// `job_record` 0, `confirmation_request` for slip printing, `single_location` "N" when items are keyed by
/// location, `work_file_stamp` and `calling_program`, and the document for the next program as it found it.
Handover OELN(Station& station);

}  // namespace torvanek
