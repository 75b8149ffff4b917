#pragma once

#include "library/program.h"

namespace torvanek {

/// Enters, changes and deletes the headers of orders, or in credit-note mode of credit notes, and hands the
/// document on to line entry, posting or deposits.
///
/// Reads `run_mode`, `calling_program`, the `customer_record` and `job_record` of the job that job costing
/// starts it for, and `existing_order` where the firm keeps its own delivery addresses. Leaves the document
/// in `order_record`, `customer_record`, `billto_record` and `existing_order`, the bill-to's balance in
/// `customer_balance`, `body_record` 0, the division table and `calling_program`.
Handover OEHD(Station& station);

}  // namespace torvanek
