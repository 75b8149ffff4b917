/*
 * Offers the actions for a stored order or credit note and turns the answer into the program's
 * next step. The menu comes back when posting is refused for want of detail lines or a deletion is
 * not confirmed. An empty result means that the user goes on to change the header; deletion is the
 * one action carried out here.
 */
#include "order_header/action_menu.h"

#include "library/dates/dates.h"
#include "library/screen/messages.h"
#include "library/screen/screen_memory.h"
#include "library/screen/screen_text.h"
#include "library/windows/option_window.h"
#include "order_header/document_changes.h"
#include "order_header/header_screen.h"

namespace torvanek::order_header {
namespace {

/// Numbered as the window's options.
enum class Action { update = 1, process, one_step, remove, deposit, no_change };

Action ask_action(Station& station, const DocumentHeader& header) {
    if (header.is_back_order()) {
        SPSPACE(station,
                "Back ordered from inv# " + header.invoice_number.trimmed() + " (" +
                    FNDATEDOTS(header.invoice_date) + ").",
                message_row);
    }
    const OptionWindow window = {.at = {10, 5},
                                 .title = "Do you wish to",
                                 .options = {"Update order", "Process invoice", "One step invoice",
                                             "Delete order", "Take deposit", "No change"}};
    const int choice = SPOPTWIN(station, window).choice;
    // Leaving the window without a choice gives 0, which is no action, so it counts as "No
    // change".
    return choice == 0 ? Action::no_change : Action{choice};
}

bool confirm_deletion(Station& station) {
    return SPYESNO(station,
                   station.shared.credit_note_mode() ? "Are you sure you want to delete this credit note"
                                                     : "Are you sure you want to delete this order",
                   {.row = message_row, .cannot_be_undone = true});
}

// Needs a draft with an opened document. The draft is marked as spent and the next customer
// follows whether or not the deletion succeeded; a failed one is reported as a change made at
// another station.
NextStep remove_document(Station& station, Draft& draft) {
    show_progress(station, message_row, "D e l e t i n g  . . .");
    const bool deleted = delete_document(station, draft.opened.value());
    draft.spent = true;
    blank_row(station, message_row);
    if (!deleted) show_message(station, changed_at_another_station, message_row);
    return NextStep::another_customer;
}

}  // namespace

bool can_be_posted(Station& station, const DocumentHeader& header) {
    constexpr RecordNumber first_data_record = 2;
    constexpr int row = 24;
    // A line record number below 2 means that the document has no detail.
    if (header.first_line_record >= first_data_record) return true;
    // The message lies over the frame of the credit summary.
    const SavedScreen covered(station.screen, whole_row(row));
    blank_row(station, row);
    station.screen.bell();
    show_message(station, "No detail has been entered.", row);
    return false;
}

// Leaving the switch with `break` asks again, after a refused posting or an unconfirmed deletion.
std::optional<NextStep> choose_action(Station& station, Draft& draft) {
    for (;;) {
        switch (ask_action(station, draft.header)) {
            case Action::update: return {};
            case Action::process:
                if (can_be_posted(station, draft.header)) return NextStep::process_invoice;
                break;
            case Action::one_step:
                if (can_be_posted(station, draft.header)) return NextStep::one_step_invoice;
                break;
            case Action::remove:
                if (confirm_deletion(station)) return remove_document(station, draft);
                break;
            case Action::deposit: return NextStep::deposit;
            case Action::no_change: return NextStep::another_customer;
        }
    }
}

}  // namespace torvanek::order_header
