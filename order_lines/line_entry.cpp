/*
 * Runs line entry for one order or credit note and picks the program that follows. OELN checks
 * access, `enter_lines` loads the document and repeats editing, closing questions and saving until
 * there is an outcome, and `hand_over` turns the resulting action into a program name. The lines
 * stay in an OrderInHand in memory until `save_lines`, while the shared block carries the state
 * between programs.
 */
#include "order_lines/line_entry.h"

#include "library/screen/messages.h"
#include "library/screen/screen_memory.h"
#include "library/screen/screen_text.h"
#include "order_lines/entry/closing.h"
#include "order_lines/entry/line_grid.h"
#include "order_lines/entry/line_screen.h"
#include "platform/number_text.h"
#include "records/jobs/job.h"

namespace torvanek::order_lines {
namespace {

/// A type that the clerk gives holds for this document only.
int customer_type_for(Station& station, const DocumentHeader& header) {
    // Without a customer record the type is 0. Where the firm asks, the type found is only the
    // offered answer, and what is typed goes to the OrderInHand without being written to the
    // customer.
    const RecordNumber record = station.shared.customer_record;
    const int type = record > 0 ? ARCUSTS(station).read(record).customer_type.value() : 0;
    if (!firm_of(station.shared).asks_customer_type) return type;
    station.screen.print({12, 12},
                         "What is the customer type for ship to code '" + header.customer_code.str() + "'?");
    return whole_part(value_of(
        SPINPUT(station, {.at = {12, 65}, .length = 2, .numeric = true}, std::to_string(type)).text));
}

bool ask_about_jobs(Station& station) {
    // Nothing is asked when a job has already been chosen or when there are no jobs on file to
    // invoice.
    if (!station.shared.has_job_costing() || station.shared.job_record != 0 || JCMASTER(station).empty())
        return false;
    return SPYESNO(station, "Are you invoicing jobs", {.row = first_message_row, .column = message_column});
}

void load_lines(OrderInHand& order) {
    if (order.load_lines()) return;
    // The message takes the row of the item box's lower edge, so that row is held in `item_box`
    // meanwhile.
    const SavedScreen item_box(order.station.screen, whole_row(status_row));
    blank_row(order.station, status_row);
    show_message(order.station, "Ignored extra lines.", status_row);
}

/// The clerk is told why when nothing is saved.
std::optional<Unsaved> save(OrderInHand& order, const Extras& extras) {
    Station& station = order.station;
    blank_messages(station);
    FNSHOWAT(station, {status_row, 25}, "Saving to file, please wait ...");
    // Brings up the notice before the files are written. Its row is blanked afterwards in either
    // case, since a failure message uses the same one.
    station.screen.refresh();
    auto unsaved = save_lines(order, extras);
    blank_row(station, status_row);
    if (unsaved) show_message(station, unsaved->message, status_row);
    return unsaved;
}

/// Returns what the clerk wants done with the saved document, or `cancel` when nothing was saved.
Action enter_lines(Station& station) {
    // The document is read afresh, because another station may have closed it since it was chosen.
    const Document document = {station.shared.order_record, IVTOP(station).read(station.shared.order_record)};
    if (!document.fields.is_open()) {
        show_message(station, changed_at_another_station, status_row);
        return Action::cancel;
    }
    // The customer type is asked for in the middle of the screen here, before SPOELN04 clears it.
    // The jobs question uses a message row and so comes after the drawing.
    OrderInHand order(station, document, customer_type_for(station, document.fields));
    if (!order.items.single_location) station.shared.key_items_by_location();
    const int page_number_column = SPOELN04(order);
    order.invoices_jobs = ask_about_jobs(station);
    load_lines(order);
    // A failed save that allows it returns to the grid with the entered lines still in `order`.
    // Other failures leave as a cancel without trying to delete the document.
    for (;;) {
        edit_lines(order, page_number_column);
        if (order.lines.empty()) break;
        const Extras extras = ask_extras(order);
        const Action action = ask_action(order);
        if (action == Action::cancel) break;
        const auto unsaved = save(order, extras);
        if (!unsaved) return action;
        if (!unsaved->back_to_lines) return Action::cancel;
    }
    // Reached when no lines are left or the clerk cancels; in both cases nothing was saved in this
    // round.
    if (delete_if_empty(station, document)) {
        for (const int row : {first_message_row, second_message_row, third_message_row})
            blank_row(station, row);
        SPSPACE(station, "Deleted Order.", second_message_row);
    }
    return Action::cancel;
}

// Cancelling and posting come before the confirmation test, so a request that is still set cannot
// divert them to slip printing. A plain save with the request set does go to OESL.
std::string_view program_after(Action action, const SHAREDBLOCK& shared) {
    if (action == Action::cancel) return "OEHD";
    if (action == Action::post_in_one_step) return "OEPB";
    if (action == Action::post) return "OEPS";
    return shared.confirmation_request || action == Action::picking_slip ? "OESL" : "OEHD";
}

Handover hand_over(Station& station, Action action) {
    // A deposit leaves before the shared block is changed.
    if (action == Action::deposit) return {"OEDP"};
    for (const int row : {second_message_row, third_message_row, status_row}) blank_row(station, row);
    show_progress(station, first_message_row, "Loading program. Please wait ...");

    SHAREDBLOCK& shared = station.shared;
    shared.job_record = 0;
    // Must precede `program_after`, which reads the flag to choose OESL.
    if (action == Action::confirmation) shared.confirmation_request = true;
    const std::string_view next = program_after(action, shared);
    // Single posting and slip printing treat the order as one that header entry handed them.
    if (!shared.called_by_job_costing())
        shared.set_calling_program(next == "OEPS" || next == "OESL" ? "OEHD" : "OELN");
    return next;
}

}  // namespace
}  // namespace torvanek::order_lines

namespace torvanek {

Handover OELN(Station& station) {
    if (!SPIVPASS(station, "OELN")) return master_program;
    clear_screen(station);
    return order_lines::hand_over(station, order_lines::enter_lines(station));
}

}  // namespace torvanek
