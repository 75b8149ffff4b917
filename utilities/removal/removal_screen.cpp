/*
 * Takes the user through a notice, a cut-off date and a confirmation, then runs the removal with a
 * progress row on screen. Esc at the date or a no at the question returns before
 * `remove_documents` is called. During the rebuild a callback shows each document that stays and
 * collects a message for each one without a customer. Those messages appear only after the rebuild
 * has returned, so no prompt holds it up halfway.
 */
#include "utilities/removal/removal_screen.h"

#include <optional>
#include <string>
#include <vector>

#include "library/dates/date_entry.h"
#include "library/dates/dates.h"
#include "library/screen/messages.h"
#include "utilities/notice.h"
#include "utilities/removal/removal.h"

namespace torvanek::utilities {
namespace {

constexpr int progress_row = 23;

// The last line of the text is the prompt for the date. It is the 14th line, so from row 7 it
// lands on row 20, and its 46 characters from column 9 end at column 54. The entry at row 20,
// column 56 follows after one space, so a change to the text or its position must move the entry
// too.
Notice removal_notice() {
    return {.title_column = 20,
            .title = "Remove Printed Invoices and Credit Notes",
            .text_at = {7, 9},
            .text = {
                "This routine goes through the order entry files and physically",
                "removes all invoices and credit notes, which have been printed",
                "on or before the date specified below.",
                "",
                "Be sure that you have a copy of the printed invoices and credit",
                "notes so that you have a permanent record before removing",
                "printed invoices and credit notes. Also it is good practice to",
                "back up your data before proceeding.",
                "",
                "Other users could be locked out for a considerable amount of time.",
                "It is recommended they do not use the system while the removal",
                "program is running.",
                "",
                "Remove invoices and credit notes printed up to",
            }};
}

/// Never after the accounting date. Nothing after Esc.
std::optional<std::string> ask_cut_off(Station& station) {
    Entry date{station.shared.accounting_date};
    do {
        // Each round offers what was typed last, so a refused date can be corrected instead of
        // typed again.
        date = SPDATE(station, {.at = {20, 56}, .exit_keys = true}, date.text);
        // Tested before the loop condition, so Esc leaves even when the date typed so far is too
        // late.
        if (date.key == key_escape) return {};
    } while (date.key != key_enter || date.text > station.shared.accounting_date);
    return date.text;
}

// The status picks the field: below `printed_invoice` the order number, from `printed_invoice`
// upwards the credit note number. The result is a view, so use it while the document lives.
std::string_view number_of(const DocumentHeader& document) {
    const bool by_order_number = document.status.value() < DocumentStatus::printed_invoice;
    return by_order_number ? document.order_number.view() : document.credit_note_number.view();
}

void show_document(Screen& screen, const DocumentHeader& document) {
    screen.print({progress_row, 23}, number_of(document));
    screen.print({progress_row, 38}, FNDATEDOTS(document.order_date));
    screen.print({progress_row, 59}, document.customer_code);
    screen.print({progress_row, 68}, document.bill_to());
}

}  // namespace

void offer_removal(Station& station) {
    show_notice(station, removal_notice());
    const auto cut_off = ask_cut_off(station);
    if (!cut_off) return;
    if (!SPYESNO(station, "Are you sure you want to continue",
                 {.color = station.shared.color_message, .cannot_be_undone = true}))
        return;

    Screen& screen = station.screen;
    // The brackets are placed to fit the columns in `show_document`. From column 5, "Working on
    // order [" takes 18 characters, so the first value starts at column 23; the others follow at
    // 38, 59 and 68.
    screen.print({progress_row, 5}, "Working on order [      ] dated [        ]  customer [      ] [      ]");
    // Brings the row up before the call below, which may have to wait for other stations.
    screen.refresh();
    // A document kept without a customer on file is in no customer's chain: the clerk is told of each once
    // the files are whole again, so that it can be put right.
    std::vector<std::string> unchained;
    remove_documents(station, *cut_off, [&](const DocumentHeader& document, bool has_customer) {
        if (!has_customer) {
            screen.bell();
            unchained.push_back("Document " + trim(number_of(document)) +
                                " is on no customer's list: customer " + document.customer_code.trimmed() +
                                " is not on file.");
        }
        show_document(screen, document);
    });
    for (const std::string& message : unchained) show_message(station, message);
}

}  // namespace torvanek::utilities
