/*
 * Chooses the posted documents for a print run in one pass through the file, then sorts them by
 * invoice number.
 */
#include "documents/invoices/document_selection.h"

#include "library/common/sorting.h"

namespace torvanek::documents {

bool InvoiceSelection::admits(const DocumentHeader& header) const {
    const bool of_the_kind =
        (invoices && header.is_invoice()) || (credit_notes && header.is_posted_credit_note());
    // `reprint` adds the printed documents to the unprinted ones; it does not select them alone.
    const bool printed = header.status == DocumentStatus::printed_invoice ||
                         header.status == DocumentStatus::printed_credit_note;
    return of_the_kind && (reprint || !printed) && (!jobs_only || header.is_job()) &&
           customer.admits(header.customer_code) && numbers.holds(header.invoice_number) &&
           division.admits(header.division) && profit_center.admits(header.profit_center);
}

SelectedInvoices select_invoices(const IVTOP& ivtop, const InvoiceSelection& selection) {
    using InvoiceNumber = Numbered<RightText<6>>;
    std::vector<InvoiceNumber> numbers;
    SelectedInvoices selected;
    for (const auto& [record, header] : ivtop.all()) {
        if (!selection.admits(header)) continue;
        // Tested before adding, so exactly 1000 matches do not overflow and the 1001st does. The
        // cut comes before the sort, so the documents kept need not have the lowest numbers.
        selected.overflowed = std::ssize(numbers) == most_invoices_in_a_run;
        if (selected.overflowed) break;
        numbers.push_back({record, header.invoice_number});
    }
    SPIHEAPS(numbers, &InvoiceNumber::fields);
    for (const InvoiceNumber& number : numbers) selected.records.push_back(number.record);
    return selected;
}

}  // namespace torvanek::documents
