#pragma once

#include <vector>

#include "documents/invoices/invoice_layout.h"
#include "library/station.h"

namespace torvanek::documents {

/// A whole print job of the documents at these `IVTOP` records, from the printer question to marking them
/// printed.
void print_invoices(Station& station, const InvoiceLayout& layout, const std::vector<RecordNumber>& records);

}  // namespace torvanek::documents
