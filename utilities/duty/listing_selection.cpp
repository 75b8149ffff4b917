/*
 * Builds the selection screen for the listing from a set of prompts and one question for each kind
 * of answer, then runs its fields in screen order. Dates are edited in a local copy and passed to
 * the caller field by field, while the invoice and supplier ranges and the kind are bound to the
 * caller's selection directly.
 */
#include "utilities/duty/listing_selection.h"

#include "dialogs/selection_fields.h"
#include "utilities/duty/held_dates.h"

namespace torvanek::utilities {
namespace {

std::vector<std::string> prompts() {
    return {"What should be the starting date for this report",
            "What should be the ending date for this report",
            "",
            "What is the starting invoice number",
            "What is the ending invoice number",
            "",
            "Which supplier code should be started with",
            "Which supplier code should be ended with",
            "",
            "What kind of items ('I'mported, 'D'omestic, or 'B'oth)"};
}

DateRangeQuestion date_question() {
    return {.first = {.line = 1, .echo = "The report starts with invoices posted on {}."},
            .last = {.line = 2, .echo = "The report stops with invoices posted on {}."},
            .last_date = LastDate::end_of_first_month,
            .refusal = std::string(end_before_start),
            .mode = DateMode::fiscal};
}

// Blank is an answer here, with its own echo: the range is then open at that end.
NumberRangeQuestion invoice_question() {
    return {.first = {.line = 4,
                      .echo = "The report starts with invoices '{padded}'.",
                      .blank_echo = "The report starts with the first invoice on file."},
            .last = {.line = 5,
                     .echo = "The report stops with invoices '{padded}'.",
                     .blank_echo = "The report stops with the last invoice on file."},
            .numeric = false,
            .ordered = false};
}

NumberRangeQuestion supplier_question() {
    return {.first = {.line = 7,
                      .echo = "The report starts with supplier '{padded}'.",
                      .blank_echo = "The report starts with the first supplier on file."},
            .last = {.line = 8,
                     .echo = "The report stops with supplier '{padded}'.",
                     .blank_echo = "The report stops with the last supplier on file."},
            .numeric = false,
            .ordered = false,
            .side = Justify::left};
}

// both_origins serves as the letter for both kinds, and is what a new ListingSelection starts
// with.
LetterQuestion kind_question() {
    return {.line = 10,
            .choices = {{'I', "Will print only imported items."},
                        {'D', "Will print only demestic items."},
                        {both_origins, "Will print both demestic and imported items."}}};
}

}  // namespace

bool ask_listing(Station& station, TextRange& dates, ListingSelection& selection) {
    SelectionScreen screen(station, "Duty rebates listing", prompts());
    // A date that was only offered is not held.
    TextRange offered = {offered_start(station.shared, dates), dates.last};
    const FieldPair date = date_range_fields(screen, date_question(), offered);
    const FieldPair invoice = number_range_fields(screen, invoice_question(), selection.invoices);
    const FieldPair supplier = number_range_fields(screen, supplier_question(), selection.suppliers);
    // followed_by copies a date out of offered once its field has been answered, so a start date
    // that was merely suggested does not reach the caller when the user leaves earlier.
    return ask_selection(
        station,
        {followed_by(date.first, [&] { dates.first = offered.first; }),
         followed_by(date.last, [&] { dates.last = offered.last; }), invoice.first, invoice.last,
         supplier.first, supplier.last, letter_field(screen, kind_question(), selection.kind)},
        {.down_confirms = false});
}

}  // namespace torvanek::utilities
