#pragma once

#include "documents/forms/sheet.h"
#include "documents/invoices/form_line.h"
#include "documents/invoices/invoice.h"
#include "documents/invoices/invoice_layout.h"

namespace torvanek::documents {

/// The forms that one document takes. The invoice and the layout must outlive them.
class InvoicePages {
public:
    /// Prints the heading of the first page.
    InvoicePages(Station& station, const Invoice& invoice, const InvoiceLayout& layout);

    void line(const FormLine& texts);
    void separate_details() { sheet_.separate_details(); }

    /// Begins a new page when this one has more than its detail lines.
    void turn_when_full();

    /// The same, and also when the body has come down to the summary fields.
    void turn_when_at_summary();

    /// Prints on the line after `layout_line`, or on the current one when that is passed, without ending it.
    void print_below(int layout_line, const FormLine& texts);

    /// Feeds the last form out.
    void finish() { sheet_.eject(); }

private:
    void print(const FormLine& texts);
    void begin_page();
    void turn_page();
    void print_heading();
    void print_credit_note_banner();
    void print_continuation_mark();

    const Invoice& invoice_;
    const InvoiceLayout& layout_;
    Sheet sheet_;
    int page_ = 0;
};

}  // namespace torvanek::documents
