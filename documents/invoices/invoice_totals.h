#pragma once

#include <vector>

#include "documents/invoices/form_line.h"
#include "documents/invoices/invoice.h"
#include "documents/invoices/invoice_layout.h"

namespace torvanek::documents {

/// The lines that follow the last detail: the amounts down to the total, then the messages and notes.
std::vector<FormLine> totals_block(const Invoice& invoice, const InvoiceLayout& layout,
                                   const DetailSums& sums);

/// What is printed for a summary field that has a place of its own.
FormLine summary_field(const Invoice& invoice, const InvoiceLayout& layout, const DetailSums& sums,
                       const SummaryItem& item);

}  // namespace torvanek::documents
