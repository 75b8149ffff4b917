/*
 * Leads a station through batch posting and names the program that follows. After the `SPIVPASS`
 * check, `post_batch` lets `select_and_post` draw the screen, look for an obstacle, ask for the
 * selection and run the batch. Where control goes next depends on the result and on whether order
 * entry called with one document, whose record number comes in the shared block.
 */
#include "posting/batch/batch_posting.h"

#include "library/dates/dates.h"
#include "library/screen/messages.h"
#include "library/screen/screen_text.h"
#include "platform/number_text.h"
#include "posting/batch/batch_run.h"
#include "posting/calculation/back_order.h"
#include "posting/post_document.h"
#include "records/parameters/system_parameters.h"

namespace torvanek::posting {
namespace {

/// Why nothing can be posted; empty when there is no such reason.
std::string obstacle(Station& station, const std::optional<Document>& handed) {
    const SHAREDBLOCK& shared = station.shared;
    const std::string closed_through = closed_through_date(SYSPARAM(station));
    // The closing date itself is refused too; the first date that passes is a later one.
    if (shared.accounting_date <= closed_through)
        return "The accounting date must be after " + FNDATEDOTS(closed_through) + " to process invoices.";
    if (shared.current_period < 1 || shared.current_period > last_period)
        return "Date is outside the three fiscal periods.";
    // The document was read afresh on entry, so one that is no longer open shows here before
    // anything is asked.
    return std::string(handed && !handed->fields.is_open() ? changed_at_another_station : "");
}

/// Nothing when the program is left early.
std::optional<BatchResult> select_and_post(Station& station, bool one_step) {
    std::optional<Document> handed;
    if (one_step) handed = {station.shared.order_record, IVTOP(station).read(station.shared.order_record)};

    SelectionScreen screen = draw_selection_screen(station);
    // Damaged lines are left to the posting, which passes the document over.
    const auto lines = handed ? readable_lines(IVBODY(station), handed->fields) : std::nullopt;
    // Without a handed document the note is shown in any case, as the selection is not yet known.
    // With one, it needs readable lines of which at least one is short.
    if (!handed || (lines && any_line_is_short(*lines)))
        show_note(station, "NOTE: No backorders will be created.");
    // An obstacle gives the same empty result as leaving the selection, so `post_batch` treats
    // both as nothing posted.
    if (const std::string reason = obstacle(station, handed); !reason.empty()) {
        show_message(station, reason);
        return std::nullopt;
    }
    const auto selection = ask_batch_selection(screen, handed);
    if (!selection) return std::nullopt;
    return run_batch(station, *selection);
}

std::string closing_line(const BatchResult& result) {
    std::string line = "A total of" + number_text(result.invoice_count) + " invoices have been processed";
    // The parts about documents passed over and short shipments appear only when their counts are
    // above zero; a single document passed over gets "document was".
    if (result.passed_over > 0) {
        line += ";" + number_text(result.passed_over) +
                (result.passed_over == 1 ? " document was passed over" : " documents were passed over");
    }
    if (result.left_unshipped > 0) {
        line += ";" + number_text(result.left_unshipped) + " shipped less than ordered";
    }
    return line + ".";
}

Handover post_batch(Station& station) {
    SHAREDBLOCK& shared = station.shared;
    // Settled at the start, because `set_calling_program` below puts this program's name in the
    // caller's place.
    const bool one_step = shared.called_by("OEHD") || shared.called_by("OELN");
    shared.job_record = print_at_once;
    const auto result = select_and_post(station, one_step);

    blank_row(station, status_row);
    // A one-step posting goes on without a closing line, and a batch that neither posted nor
    // passed over anything has nothing to report.
    if (!one_step && result && (result->invoice_count > 0 || result->passed_over > 0))
        show_message(station, closing_line(*result));
    // Job lines come before the other ways on. This return leaves the calling program, the record
    // numbers and the `print_at_once` mark as they are.
    if (result && result->job_lines_found) return {"JBPT"};

    shared.set_calling_program("OEPB");
    // The record numbers are kept on this way; they are cleared below, for a one-step posting left
    // early and for an ordinary batch.
    if (one_step && result) {
        show_progress(station, status_row, "Loading invoice printing program. Please wait ...");
        return {"OEDC"};
    }
    shared.billto_record = shared.customer_record = shared.order_record = shared.body_record = 0;
    // Nothing is printed, and header entry would take the mark for a job.
    shared.job_record = 0;
    show_progress(station, status_row,
                  one_step ? "Loading order update program. Please wait ..."
                           : "Returning to order entry menu. Please wait ...");
    return {one_step ? "OEHD" : "MENU"};
}

}  // namespace
}  // namespace torvanek::posting

namespace torvanek {

Handover OEPB(Station& station) {
    // A refusal leaves before any data is read or the shared block is changed here.
    if (!SPIVPASS(station, "OEPB")) return master_program;
    show_reading_data(station);
    return posting::post_batch(station);
}

}  // namespace torvanek
