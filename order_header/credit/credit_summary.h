#pragma once

#include "library/station.h"
#include "order_header/tables.h"
#include "records/customers/customer.h"

namespace torvanek::order_header {

/// Leaves the box at the foot of the screen without figures, and `customer_balance` as for a customer that
/// owes nothing. There is no box for credit notes, nor when the company has switched aging off.
void clear_credit_summary(Station& station, const Tables& tables);

/// Shows what `payer` owes, warns when that is over its limit, and leaves it in `customer_balance` for line
/// entry, which warns again when the order takes it over (`check_credit_limit`).
void show_credit_summary(Station& station, const Tables& tables, const Customer& payer);

}  // namespace torvanek::order_header
