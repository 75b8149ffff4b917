#pragma once

namespace torvanek::order_header {

/// What follows the work on one header.
enum class NextStep { another_customer, line_entry, one_step_invoice, process_invoice, deposit, caller };

}  // namespace torvanek::order_header
