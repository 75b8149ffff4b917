#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "records/orders/documents.h"
#include "records/parameters/form_layout.h"

namespace torvanek::documents {

inline constexpr std::string_view halt_hint = "Press <esc> to halt printing.";

/// Has the user confirm the printer, and shows the two rows on which a run reports. Cancelling throws
/// `Leave`. The user may change printers here, so control strings are taken afterwards.
void begin_run(Station& station, std::string_view hint = halt_hint);

/// Tells which document is being printed.
void show_document(Station& station, std::string_view customer_code, std::string_view number);

struct FormRun {
    Form form = Form::invoice;
    /// In `IVTOP`, in print order.
    std::vector<RecordNumber> records;
    /// Prints one document, and ejects its last form.
    std::function<void(const DocumentHeader&)> print;
    /// A control string to send behind the last document.
    std::string closing_codes;
};

/// Follows `begin_run`. Prints the documents, or those before Esc, and only once the job is delivered marks
/// them printed: orders for a slip, invoices and posted credit notes for an invoice form. A document that
/// another station has posted or deleted meanwhile keeps its status, and a job that the user gave up marks
/// nothing.
void print_forms(Station& station, const FormRun& run);

}  // namespace torvanek::documents
