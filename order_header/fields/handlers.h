#pragma once

#include "order_header/fields/form.h"

namespace torvanek::order_header {

// Each takes the value of the form's current field into the draft. The editor then shows the field and
// blanks the prompt row.

/// Decides whether the draft is a new document or a stored one, and asks what to do with a stored one.
Move ask_number(Form& form);

/// Both put the first-tax rate of their choice into the header.
Move ask_division(Form& form);
Move ask_profit_center(Form& form);
Move ask_date(Form& form);

Move ask_ship_to_name(Form& form);
/// Only a new customer is asked who pays.
Move ask_bill_to(Form& form);
Move ask_po_number(Form& form);

/// The rate of an exempt tax is passed over, in either direction.
Move ask_tax1_code(Form& form);
Move ask_tax1_rate(Form& form);
Move ask_tax2_code(Form& form);
Move ask_tax2_rate(Form& form);
Move ask_currency(Form& form);

Move ask_terms(Form& form);
Move ask_sales_rep(Form& form);
Move ask_delivery(Form& form);
Move ask_comment(Form& form);

}  // namespace torvanek::order_header
