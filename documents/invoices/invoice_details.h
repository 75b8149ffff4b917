#pragma once

#include <optional>

#include "documents/invoices/form_line.h"
#include "documents/invoices/invoice.h"
#include "documents/invoices/invoice_layout.h"
#include "records/items/item.h"
#include "records/orders/document_line.h"

namespace torvanek::documents {

/// One line of a document as the form shows it.
struct InvoiceDetail {
    FormLine line;
    /// For a layout that gives discounts lines of their own. The extension then stands here.
    std::optional<FormLine> discount_line;
    DetailSums sums;
};

/// `item` is a blank record when the line names none that is on file.
InvoiceDetail invoice_detail(const Invoice& invoice, const InvoiceLayout& layout, const DocumentLine& line,
                             const Item& item);

/// A line of a job invoice, which job costing has worded.
FormLine job_detail(const InvoiceLayout& layout, const DocumentLine& line);

}  // namespace torvanek::documents
