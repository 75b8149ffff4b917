#pragma once

#include <vector>

#include "documents/invoices/invoice.h"
#include "documents/invoices/invoice_layout.h"

namespace torvanek::documents {

/// The fields and header lines at the top of a page, placed or not, in print order.
std::vector<PlacedItem> invoice_heading(const Invoice& invoice, const InvoiceLayout& layout, int page);

}  // namespace torvanek::documents
