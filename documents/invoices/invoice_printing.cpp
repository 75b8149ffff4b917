/*
 * Runs invoice printing from the pass check to the handover to the next program. The calling
 * program decides whether one document was handed over or a selection is asked for, and also where
 * control goes afterwards. The form layout must exist before the request screen appears; the
 * answers then drive the forms, labels and envelopes in that order. The steps share their state
 * through `station.shared`, above all `order_record`, where 0 stands for a selection.
 */
#include "documents/invoices/invoice_printing.h"

#include "documents/invoices/invoice_run.h"
#include "documents/invoices/request_screen.h"
#include "library/firm.h"
#include "library/screen/messages.h"
#include "library/screen/screen_text.h"

namespace torvanek::documents {
namespace {

constexpr int progress_row = 23;
constexpr int message_row = 24;

enum class StartedBy { order_entry, job_costing, job_invoicing, menu };

// Posting (`OEPB`) counts as order entry, and a caller that is not named here counts as the menu.
StartedBy started_by(const SHAREDBLOCK& shared) {
    if (shared.called_by("OEHD") || shared.called_by("OEPS") || shared.called_by("OEPB"))
        return StartedBy::order_entry;
    if (shared.called_by("JBMN") || shared.called_by("JBLN")) return StartedBy::job_costing;
    return shared.called_by("JBPR") ? StartedBy::job_invoicing : StartedBy::menu;
}

std::string_view title(const SHAREDBLOCK& shared, StartedBy starter) {
    // Credit note mode decides before the caller does, so job costing in that mode also gets this
    // title.
    if (shared.credit_note_mode()) return "Credit Notes";
    return starter == StartedBy::job_costing ? "Job Invoices" : "Invoices/Credit Notes";
}

ControlStrings own_printer_strings() {
    return {.printer_condensed_on = "\035",
            .printer_condensed_off = "\036",
            .printer_title_on = "\037",
            .printer_title_off = "\036",
            .printer_condensed_title_on = "\037",
            .printer_condensed_title_off = "\035",
            .printer_code_7 = "\033T",
            .printer_code_8 = "\033I",
            .printer_12cpi = "\034",
            .printer_10cpi = "\036"};
}

// The ways out of `run_invoice_printing` lead through here, so the next program finds `OEDC` as
// its caller.
Handover leave(Station& station, std::string_view message, std::string_view next) {
    show_progress(station, message_row, message);
    station.shared.set_calling_program("OEDC");
    return next;
}

Handover way_back(Station& station, StartedBy starter) {
    if (starter == StartedBy::menu) return leave(station, "Returning to order menu. Please wait ...", "MENU");
    if (starter == StartedBy::order_entry) {
        // Takes back the `print_at_once` that was set before printing.
        station.shared.job_record = 0;
        return leave(station, "Returning to order entry. Please wait ...", "OEHD");
    }
    return leave(station, "Returning to the job costing menu. Please wait ...",
                 starter == StartedBy::job_costing ? "JBHR" : "JBMN");
}

std::optional<DocumentHeader> handed_over_document(Station& station, StartedBy starter) {
    if (starter == StartedBy::order_entry || starter == StartedBy::job_costing)
        return IVTOP(station).read(station.shared.order_record);
    // Clears a record number left from earlier work; otherwise `documents_to_print` would take it
    // for a handed-over document and pass over the selection.
    station.shared.order_record = 0;
    return std::nullopt;
}

std::vector<RecordNumber> documents_to_print(Station& station, const InvoiceSelection& selection) {
    if (station.shared.order_record > 0) return {station.shared.order_record};
    // A selection with too many documents is still printed as far as it was taken; the user is
    // told that the rest is left out.
    const auto [records, overflowed] = select_invoices(IVTOP(station), selection);
    if (overflowed) show_message(station, "Too many invoices selected, ignore extra.");
    return records;
}

void print_request(Station& station, const InvoiceLayout& layout, const InvoiceRequest& request) {
    const auto clear_progress = [&] {
        blank_row(station, progress_row);
        blank_row(station, message_row);
    };
    // One list serves forms, labels and envelopes. It is made before the forms are printed, so
    // marking documents as printed cannot change what the labels and envelopes cover.
    const std::vector<RecordNumber> records = documents_to_print(station, request.selection);
    if (request.forms) print_invoices(station, layout, records);
    clear_progress();
    if (request.labels) print_invoice_labels(station, *request.labels, records);
    clear_progress();
    if (request.envelopes) print_envelopes(station, records);
    clear_progress();
}

Handover run_invoice_printing(Station& station) {
    SHAREDBLOCK& shared = station.shared;
    const StartedBy starter = started_by(shared);
    show_reading_data(station);
    // The cast limits the assignment to the `ControlStrings` part of the shared block. A string
    // that `own_printer_strings` does not name gets its default value.
    if (firm_of(shared).own_printer_strings) static_cast<ControlStrings&>(shared) = own_printer_strings();
    load_division_table(station);

    const auto handed_over = handed_over_document(station, starter);
    // The test for posting applies to `OEPB` alone; the other callers may print a document that is
    // not posted.
    if (shared.called_by("OEPB") && !handed_over->is_posted()) {
        show_message(station, "Document was not posted, so it is not printed.");
        return way_back(station, starter);
    }
    const SYSPARAM sysparam(station);
    // Tested before the layout is read and before the user is asked for anything. This way out
    // leads to the form set up program, not back to the caller.
    if (!form_is_set_up(sysparam, Form::invoice)) {
        show_message(station, "Invoice form has not been laid out.");
        return leave(station, "Go to invoice form set up program. Please wait ...", "OEFM");
    }
    const InvoiceLayout layout(read_form_layout(sysparam, Form::invoice));

    // Without a request nothing is printed, and control goes straight back to the caller.
    if (auto request = ask_invoice_request(station, title(shared, starter), handed_over)) {
        // A run for labels or envelopes alone leaves 0 here.
        shared.job_record = request->forms ? print_at_once : 0;
        request->selection.jobs_only = starter == StartedBy::job_invoicing;
        print_request(station, layout, *request);
    }
    return way_back(station, starter);
}

}  // namespace
}  // namespace torvanek::documents

namespace torvanek {

Handover OEDC(Station& station) {
    if (!SPIVPASS(station, "OEDC")) return master_program;
    return documents::run_invoice_printing(station);
}

}  // namespace torvanek
