#pragma once

#include <vector>

#include "dialogs/selection/answers.h"
#include "records/orders/document_header.h"

namespace torvanek::documents {

/// Which posted documents a run prints.
struct InvoiceSelection {
    bool invoices = true;
    bool credit_notes = true;
    /// Those that are printed already, too.
    bool reprint = false;
    bool jobs_only = false;
    CodeFilter customer;
    TextRange numbers;
    CodeFilter division;
    CodeFilter profit_center;

    bool admits(const DocumentHeader& header) const;
};

inline constexpr int most_invoices_in_a_run = 1000;

struct SelectedInvoices {
    /// In the order of their invoice numbers.
    std::vector<RecordNumber> records;
    /// More qualify than one run takes: the first ones on file were kept.
    bool overflowed = false;
};

SelectedInvoices select_invoices(const IVTOP& ivtop, const InvoiceSelection& selection);

}  // namespace torvanek::documents
