#pragma once

#include <string_view>
#include <vector>

#include "records/customers/customer.h"
#include "records/receivables/receivable.h"

// A bill-to customer's items run in the order of their document numbers. Behind them come the "CREDIT" items,
// in the order of their references. Items with equal keys keep the order in which they arrived.

namespace torvanek {

std::vector<Numbered<Receivable>> receivables_of(const ARBKET& arbket, const Customer& bill_to,
                                                 Caller caller = Caller::current());

/// Whether the customer has an invoice of that number.
bool invoice_on_file(const ARBKET& arbket, const Customer& bill_to, std::string_view invoice_number);

/// Whether the customer has a "CREDIT" item, such as a credit note or a deposit, with that reference.
bool credit_on_file(const ARBKET& arbket, const Customer& bill_to, std::string_view reference);

/// Appends `item` and links it into its place in the chain; a payment inserted after its invoice stands right
/// behind it. Inside an update that holds `ARCUSTS` and `ARBKET`. The bill-to's record may be rewritten, so a
/// copy read earlier is out of date.
RecordNumber insert_receivable(const ARBKET& arbket, const ARCUSTS& arcusts, RecordNumber billto_record,
                               Receivable item);

}  // namespace torvanek
