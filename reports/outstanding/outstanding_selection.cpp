/*
 * Asks the user which outstanding orders to print and how to sort and lay them out.
 * `ask_outstanding_selection` builds one field for each question, and each field is bound to a
 * member of a single local `answers`. `ask_selection` then runs the fields, and the filled answers
 * are returned only if it reports a confirmation. The calling program decides beforehand whether
 * this is the shipping schedule, which changes the title and the wording of the date questions.
 */
#include "reports/outstanding/outstanding_selection.h"

#include "reports/orders/order_fields.h"

namespace torvanek::reports {
namespace {

// Entries count from 1 and pair with the row given to each field: the eighth asks for the
// division, whose field has `.line = 8`, and the eighteenth for the sort, with `.line = 18`.
// Inserting or removing an entry moves the later prompts away from their fields.
std::vector<std::string> prompts(const SHAREDBLOCK& shared, const std::string& event) {
    return {"Specify bill to code to start",
            "Specify bill to code to stop",
            "",
            "Specify first number to print",
            "Specify last number to print",
            "",
            "Specify product code",
            "Specify division to print",
            shared.country_code == "U" ? "Specify profit center to print" : "Specify profit centre to print",
            "",
            "Specify if to print all outstanding orders",
            "Specify starting date of orders " + event,
            "Specify ending   date of orders " + event,
            "",
            "Specify type of orders to print",
            "Specify salesrep",
            "",
            "Specify sort type",
            "Specify 'D'etail or 'S'ummarized report"};
}

// These letters steer the keys, headings and progress line of the report. A new letter would fall
// into the required date branch of `order_key` until it is given a case there.
SelectionField sort_field(SelectionScreen& screen, char& sort) {
    return letter_field(screen,
                        {.line = 18,
                         .choices = {{'B', "Will sort by bill to customer codes "},
                                     {'S', "Will sort by ship to customer codes "},
                                     {'P', "Will sort by product codes "},
                                     {'D', "Will sort by required date"}},
                         .help = "'P'roduct codes or required 'D'ate.",
                         .help_above = "Enter 'B'ill to customer codes, 'S'hip to customer codes,"},
                        sort);
}

// `detailed()` tests for 'D' alone, so any other letter offered here would print as summarized.
SelectionField layout_field(SelectionScreen& screen, char& layout) {
    return letter_field(
        screen, {.line = 19, .choices = {{'D', "Report will detailed."}, {'S', "Report will be summarized"}}},
        layout);
}

}  // namespace

std::optional<OutstandingSelection> ask_outstanding_selection(Station& station, const PickList& reps) {
    OutstandingSelection answers;
    // This has to be set before `title()` and `event` are used, since both depend on it. The same
    // flag later decides which date of an order is held against the range.
    answers.shipping_schedule = station.shared.called_by("OESH");
    const std::string event = answers.shipping_schedule ? "due for shipment" : "booked";
    SelectionScreen screen(station, answers.title(), prompts(station.shared, event));
    if (!has_documents(station)) return std::nullopt;

    const std::string first_help = "Use <F3> and <F4> to scroll, or <enter> for first record.";
    const auto [first_customer, last_customer] =
        bill_to_fields(screen,
                       {.first = {.help = first_help},
                        .last = {.help = "Use <F3> and <F4> to scroll, or <enter> for last record."},
                        .refusal = "This is not a bill to customer."},
                       answers.bill_to);
    const auto [first_number, last_number] = order_number_fields(screen, answers.numbers);
    // The date fields write into `answers` as a whole, because "all dates" and the two ends of the
    // range belong together.
    DateFields dates(screen, {.line = 11, .kind = "outstanding", .event = event}, answers);
    const SelectionField type = order_type_field(
        screen, 15, "Enter 'B'ackorders only, 'N'ew orders only  or 'A'll orders.", answers.type);

    // The fields stand in the order of their rows on the screen, from 1 to 19. The profit center
    // field is also given the division answer, so it comes after the division field.
    const bool confirmed = ask_selection(
        station, {first_customer, last_customer, first_number, last_number,
                  product_field(screen, item_catalogue(station), first_help, answers.product),
                  division_field(screen, {.line = 8}, answers.division),
                  profit_center_field(screen, {.line = 9, .help = "Clear any entry, press <enter> for all."},
                                      answers.division, answers.profit_center),
                  dates.all_dates(), dates.first_date(), dates.last_date(), dates.below_dates(type),
                  sales_rep_field(screen, {.line = 16}, reps, answers.sales_rep),
                  sort_field(screen, answers.sort), layout_field(screen, answers.layout)});
    // The fields hold references to the local `answers`; the caller gets a copy, which does not
    // depend on them.
    return confirmed ? std::optional(answers) : std::nullopt;
}

}  // namespace torvanek::reports
