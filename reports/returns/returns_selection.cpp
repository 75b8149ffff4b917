/*
 * Asks which documents and products the returns report covers and in which layout, and later tests
 * documents against the answers. The dialog gives each field its part of one ReturnsSelection,
 * which reaches the caller only once the user confirms. The two admits() tests follow each other:
 * a document must pass by its header before its lines are tried.
 */
#include "reports/returns/returns_selection.h"

#include "reports/orders/order_fields.h"

namespace torvanek::reports {
namespace {

constexpr const char* first_help = "Use <F3> and <F4> to scroll, or clear entry and <enter> for first.";
constexpr const char* last_help = "Use <F3> and <F4> to scroll, or clear entry and <enter> for last.";

// A prompt's place in this list, counted from 1, is the line number that its field is given below:
// 4 for the first credit note, 13 for the layout. The empty entries keep that count, so removing
// one would shift the later prompts off their fields.
std::vector<std::string> prompts() {
    return {"Please specify bill to code to start",
            "Please specify bill to code to stop",
            "",
            "Please specify first credit note number to print",
            "Please specify last credit note number to print",
            "",
            "Please specify starting credit note date",
            "Please specify ending credit note date",
            "",
            "Please specify starting product to print",
            "Please specify ending product to print",
            "",
            "Print 'C'ustomer detail report or 'P'roduct summary report"};
}

FieldPair number_fields(SelectionScreen& screen, TextRange& numbers) {
    return number_range_fields(screen,
                               {.first = {4, "", "Start printing with credit note '{padded}'.",
                                          "Start printing with first credit note on file."},
                                .last = {5, "", "Stop printing with credit note '{padded}'.",
                                         "Stop printing with last credit note on file."},
                                .numeric = false,
                                .ordered = false},
                               numbers);
}

}  // namespace

bool ReturnsSelection::admits(const DocumentHeader& header) const {
    // The summary needs invoices as well, to have sales to set the returns against. The bill-to,
    // number and date ranges hold for both kinds of document, so a range of numbers narrows the
    // sales of a summary too.
    const bool of_kind = layout == 'C' ? header.is_posted_credit_note()
                                       : header.is_posted() && !header.comment.view().starts_with("NR");
    return of_kind && bill_to.holds(header.bill_to()) && numbers.holds(header.invoice_number) &&
           dates.holds(header.invoice_date);
}

bool ReturnsSelection::admits(const DocumentLine& line) const {
    // Whether an end is open goes by what was typed, not by the code held for it. With B100 typed
    // to start and the other end cleared, B100 and C5 pass and A900 does not.
    const std::string_view code = line.item_code;
    return !line.is_comment() && (is_blank(products.first_typed) || code >= products.first) &&
           (is_blank(products.last_typed) || code <= products.last);
}

std::optional<ReturnsSelection> ask_returns_selection(Station& station) {
    SelectionScreen screen(station, "Returns Reporting", prompts());
    // Without documents no question is asked.
    if (!has_documents(station)) return std::nullopt;

    ReturnsSelection answers;
    const auto [first_customer, last_customer] =
        bill_to_fields(screen, {.first = {.help = first_help}, .last = {.help = last_help}}, answers.bill_to);
    const auto [first_number, last_number] = number_fields(screen, answers.numbers);
    const auto [first_date, last_date] =
        date_range_fields(screen,
                          {.first = {.line = 7, .echo = "Print credit starting {}."},
                           .last = {.line = 8, .echo = "Print credit ending {}."}},
                          answers.dates);
    const auto [first_product, last_product] =
        code_range_fields(screen, live_items(station, item_catalogue(station)),
                          {.first = {10, first_help, "Print report for product '{}'."},
                           .last = {11, last_help, "Stop with product '{}'."}},
                          answers.products);
    const LetterQuestion layout = {.line = 13,
                                   .choices = {{'C', "Will print customer detail report."},
                                               {'P', "Will print product summary report."}}};
    const bool confirmed = ask_selection(
        station, {first_customer, last_customer, first_number, last_number, first_date, last_date,
                  first_product, last_product, letter_field(screen, layout, answers.layout)});
    // The fields fill `answers` while ask_selection runs, so it can be copied only afterwards.
    return confirmed ? std::optional(answers) : std::nullopt;
}

}  // namespace torvanek::reports
