/*
 * Takes a deposit for one order and returns to header entry, whether or not anything was saved.
 * The order is read once at the start and handed down unchanged, so that the posting functions can
 * tell whether another station has altered it during the questions. If the bill-to has open
 * deposits, the user picks one or asks for a new one; otherwise the questions for a new one start
 * directly. A new deposit is posted to ledger, receivables and order, a listed one just to the
 * order. The posting functions return an outcome, which is turned into messages here.
 */
#include "order_lines/deposits/deposit_entry.h"

#include "library/common/rounding.h"
#include "library/dates/date_entry.h"
#include "library/screen/messages.h"
#include "library/screen/screen_text.h"
#include "library/windows/option_window.h"
#include "order_lines/deposits/deposit_list.h"
#include "order_lines/deposits/deposit_posting.h"
#include "platform/number_text.h"
#include "records/ledger/account.h"
#include "records/ledger/special_accounts.h"
#include "records/receivables/receivables_chain.h"

namespace torvanek::order_lines {
namespace {

constexpr int entry_row = 25;
/// The caller's screen stays up: header entry has its "Please wait" on this row, line entry a total.
constexpr int header_prompt_row = 19;
constexpr int posting_wait_seconds = 30;

/// Shows a question on the entry row and returns the place of its answer.
Position prompt(Station& station, int column, std::string_view question) {
    blank_row(station, entry_row);
    station.screen.print({entry_row, column}, question);
    // The answer starts one blank after the question: 26 characters from column 23 end at 48, so
    // the answer stands at 50.
    return {entry_row, column + length_of(question) + 1};
}

/// Nothing after Esc.
std::optional<std::string> ask_cheque_number(Station& station) {
    const Position at = prompt(station, 23, "What is the cheque number?");
    const auto [number, key] =
        SPINPUT(station, {.at = at, .length = 6, .upper = true, .exits = Exits::fields});
    blank_row(station, entry_row);
    // Esc gives no value, a blank entry an empty text. The caller stops at once for the first, but
    // turns the second away after the other questions.
    if (key == key_escape) return {};
    return trim(number);
}

/// Empty when no bank is set up.
std::string ask_bank(Station& station) {
    std::vector<std::string> banks;
    for (const std::string& number : read_special_accounts(GLSPACCT(station)).banks) {
        // A bank number that has no ledger account is left out of the choice.
        if (const auto bank = find_account(GLINDEX(station), GLACCTS(station), number)) {
            banks.push_back(bank->fields.account_number.str() + " " + bank->fields.description.trimmed());
        }
    }
    if (banks.empty()) return "";
    // A single bank is taken without asking. With several, the window comes back until one is
    // chosen.
    int choice = banks.size() == 1 ? 1 : 0;
    while (choice == 0) choice = SPOPTWIN(station, {.title = "Select Bank Number", .options = banks}).choice;
    // Each row begins with the account number at its full width, so cutting the row there gives
    // the number back without the description.
    return left(banks[choice - 1], account_number_width);
}

std::optional<double> ask_amount(Station& station, std::string_view offered = {}) {
    const Position at = prompt(station, 20, "What is the deposit amount?");
    const auto [amount, key] =
        SPINPUT(station, {.at = at, .length = 8, .numeric = true, .exits = Exits::fields}, offered);
    blank_row(station, entry_row);
    if (key == key_escape) return {};
    return FNROUND(value_of(amount), 2);
}

std::string ask_date(Station& station, std::string_view offered) {
    const Position at = prompt(station, 23, "What is the deposit date?");
    const Entry date = SPDATE(station, {.at = at, .mode = DateMode::fiscal, .exit_keys = true}, offered);
    blank_row(station, entry_row);
    return date.text;
}

bool confirm_saving(Station& station, const std::string& reference) {
    blank_row(station, entry_row);
    return SPYESNO(station, "Are you sure you wish to save deposit '" + reference + "'", {.row = entry_row});
}

void report_not_posted(Station& station) {
    show_message(station, "Transaction didn't post to G/L.", entry_row);
    show_message(station, "Transaction didn't post to Receivables.");
}

void report(Station& station, DepositOutcome outcome) {
    switch (outcome) {
        case DepositOutcome::saved: return;
        case DepositOutcome::order_changed:
            return show_message(station, "Order was changed at another station. Not saved.", entry_row);
        case DepositOutcome::cannot_post: return report_not_posted(station);
        // Says why first, then falls in with the general messages, since neither ledger nor
        // receivables were touched.
        case DepositOutcome::reference_on_file:
            station.screen.bell();
            show_message(station, "Credit note number already on file, aborted.", entry_row);
            return report_not_posted(station);
    }
}

void take_new_deposit(Station& station, const Document& order) {
    const auto cheque_number = ask_cheque_number(station);
    if (!cheque_number) return;
    NewDeposit deposit{.cheque_number = *cheque_number};
    deposit.bank_account = ask_bank(station);
    // Esc counts as an amount of 0, which the test below turns away.
    deposit.amount = ask_amount(station).value_or(0);
    deposit.date = ask_date(station, order.fields.order_date);
    // An empty cheque number ends the work before the user is asked to confirm. An amount of 0 or
    // less is dropped whatever the answer.
    if (cheque_number->empty() || !confirm_saving(station, *cheque_number) || deposit.amount <= 0) return;

    // Set before posting, which takes five files into one update. The value stays in the shared
    // block afterwards, even when posting fails.
    station.shared.lock_wait_seconds = posting_wait_seconds;
    try {
        report(station, post_deposit(station, order, deposit));
    } catch (const FileFull& full) {
        show_message(station, full.what(), entry_row);
    }
}

// This deposit is already in the receivables, so no cheque, bank or date is asked for and just the
// order is changed. What remains of it is offered as the amount, and Esc there saves nothing.
void take_listed_deposit(Station& station, const Document& order, const OpenDeposit& deposit) {
    if (!confirm_saving(station, deposit.reference.str())) return;
    if (const auto amount = ask_amount(station, amount_text(deposit.remaining))) {
        report(station, apply_deposit(station, order, *amount));
    }
}

void choose_deposit(Station& station, const Document& order) {
    // Deposits are kept with the customer who pays, so the bill-to's receivables are searched and
    // not those of the ship-to.
    const Customer bill_to = ARCUSTS(station).read(station.shared.billto_record);
    const auto [deposits, overflowed] = open_deposits(receivables_of(ARBKET(station), bill_to));
    if (overflowed) show_message(station, "Too many deposits, extra ignored.", 20);
    if (deposits.empty()) return take_new_deposit(station, order);

    SelectionWindow window{.heading = " Number Ship   Date         Amount",
                           .closing_option = "Enter a new deposit"};
    // The rows must keep the order of the deposits, because the choice is a place in that list
    // counted from 1.
    for (const OpenDeposit& deposit : deposits) window.items.push_back(list_row(deposit));
    const int choice = SPSELWIN(station, window).choice;
    if (choice == closing_choice) return take_new_deposit(station, order);
    if (choice > 0) take_listed_deposit(station, order, deposits[choice - 1]);
}

void report_earlier_deposit(Station& station, double amount) {
    show_in(station, {station.shared.color_message, station.shared.color_background}, {entry_row, 6},
            picture("Already has $$##,###.## in deposit.  Press <space> to continue. ", amount));
    wait_for_space(station);
    blank_row(station, entry_row);
}

void take_deposit(Station& station) {
    station.screen.color(normal_colors(station.shared));
    // The row is read back from the screen, so this wording has to match the message that is shown
    // there.
    if (contains(station.screen.row_text(header_prompt_row), "Please wait")) {
        blank_row(station, header_prompt_row);
    }

    const Document order = {station.shared.order_record, IVTOP(station).read(station.shared.order_record)};
    // The order may have been closed since header entry handed it over, so its state is taken from
    // the file.
    if (!order.fields.is_open()) return report(station, DepositOutcome::order_changed);
    // Saving replaces the deposit on the order and does not add to it, so an order that has one
    // goes no further.
    if (deposit_of(order.fields) > 0) return report_earlier_deposit(station, deposit_of(order.fields));
    // The deposits are found through the bill-to's record, so record 0 gives nothing to start
    // from.
    if (station.shared.billto_record == 0) return report_not_posted(station);
    choose_deposit(station, order);
}

}  // namespace
}  // namespace torvanek::order_lines

namespace torvanek {

// Header entry follows in either case. The caller's name is kept only for JBMN, so that header
// entry can still see that the work began there.
Handover OEDP(Station& station) {
    order_lines::take_deposit(station);
    if (!station.shared.called_by("JBMN")) station.shared.set_calling_program("OEHD");
    return {"OEHD"};
}

}  // namespace torvanek
