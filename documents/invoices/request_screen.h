#pragma once

#include <optional>
#include <string_view>

#include "documents/invoices/address_runs.h"
#include "documents/invoices/document_selection.h"
#include "library/station.h"

namespace torvanek::documents {

/// What the user wants printed.
struct InvoiceRequest {
    InvoiceSelection selection;
    /// The invoices and credit notes themselves.
    bool forms = true;
    std::optional<LabelRequest> labels;
    bool envelopes = false;
};

/// The selection screen. With a document `handed_over` it asks only about labels and envelopes. Choosing
/// credit notes sets the shared block's credit-note mode. Nothing when the user leaves.
std::optional<InvoiceRequest> ask_invoice_request(Station& station, std::string_view title,
                                                  const std::optional<DocumentHeader>& handed_over);

}  // namespace torvanek::documents
