/*
 * Asks which invoices the reference sheets cover and decides whether a given invoice belongs to
 * them. `ask_sheet_selection` fills the ranges of bill-to codes, invoice numbers and dates, and
 * the one-character salesrep group. `SheetSelection::admits` then tests an invoice against those
 * answers, using `sales_rep_group` to turn its salesrep code into the same kind of character.
 */
#include "reports/reference/sheet_selection.h"

#include "library/common/rounding.h"
#include "reports/orders/order_fields.h"

namespace torvanek::reports {
namespace {

SelectionField prefix_field(SelectionScreen& screen, char& group) {
    LetterQuestion question = {.line = 7,
                               .help = "Use '?' as wild card,  or press <enter> for first salesrep."};
    // '1' to '9' are exactly the groups that `sales_rep_group` can return.
    for (char digit = '1'; digit <= '9'; ++digit)
        question.choices.push_back(
            {digit, std::string("Start with the salesrep with prefix '") + digit + "' on file."});
    return letter_field(screen, question, group);
}

/// `field`, which offers nothing however often it is visited.
SelectionField starting_empty(SelectionField field, std::string& typed) {
    // `typed` is held by reference and cleared on every call, so it has to live as long as the
    // field does.
    return [field = std::move(field), &typed](Key onward) {
        typed.clear();
        return field(onward);
    };
}

}  // namespace

// "012" and "HO" belong to group 1, "045" and "45" to group 4. The "01" test has to come first:
// with the zero removed, "012" would begin with '1', which the range from '2' to '9' turns down.
// Codes such as "10" belong to no group.
std::optional<char> sales_rep_group(std::string_view salesrep_code) {
    if (salesrep_code.starts_with("01") || salesrep_code.starts_with("HO")) return '1';
    if (salesrep_code.starts_with('0')) salesrep_code.remove_prefix(1);
    if (salesrep_code.empty() || salesrep_code.front() < '2' || salesrep_code.front() > '9')
        return std::nullopt;
    return salesrep_code.front();
}

// An invoice whose rep has no group matches no selection, because an empty optional never equals a
// character. Credits and totals that round to zero, such as 0.004, are left out.
bool SheetSelection::admits(const ProfitRecord& invoice) const {
    return bill_to.holds(invoice.bill_to_code) && numbers.holds(invoice.document_number) &&
           dates.holds(invoice.document_date) && sales_rep_group(invoice.salesrep_code) == group &&
           FNROUND(invoice.document_total, 2) > 0;
}

std::optional<SheetSelection> ask_sheet_selection(Station& station) {
    SelectionScreen screen(
        station, sheets_title,
        {"Please specify bill to code to start", "Please specify bill to code to stop", "",
         "Please specify first invoice number to print", "Please specify last invoice number to print", "",
         "Please specify salesrep prefix to print", "", "Please specify starting invoice date",
         "Please specify ending invoice date"});
    SheetSelection answers;
    const auto [first_customer, last_customer] = bill_to_fields(
        screen,
        {.first = {.help = "Use <F3> and <F4> to scroll, or press <enter> for first bill to code."},
         .last = {.help = "Use <F3> and <F4> to scroll, or press <enter> for last bill to code."},
         .last_follows_first = false},
        answers.bill_to);
    const auto [first_number, last_number] = number_range_fields(
        screen,
        {.first = {4, "", "Start printing with invoice '{padded}'.", "Start printing with first invoice."},
         .last = {5, "", "Stop printing with invoice '{padded}'.", "Stop printing with last invoice."},
         .numeric = false},
        answers.numbers);
    const auto [first_date, last_date] =
        date_range_fields(screen,
                          {.first = {.line = 9, .echo = "Print invoice starting {}."},
                           .last = {.line = 10, .echo = "Print invoices ending {}."}},
                          answers.dates);
    // Only the bill-to fields are wrapped to start empty; the others go in as they were built.
    const bool confirmed =
        ask_selection(station, {starting_empty(first_customer, answers.bill_to.first_typed),
                                starting_empty(last_customer, answers.bill_to.last_typed), first_number,
                                last_number, prefix_field(screen, answers.group), first_date, last_date});
    return confirmed ? std::optional(answers) : std::nullopt;
}

}  // namespace torvanek::reports
