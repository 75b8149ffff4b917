/*
 * Asks the user what the booked report is to show and returns the answers as a `BookedSelection`.
 * `ask_booked_selection` settles which of the two reports it is, makes the screen and hands
 * `ask_selection` a list of fields in the order in which they are asked. The fields built here are
 * callables that hold references to the screen and to the answers they fill, so both have to live
 * until `ask_selection` returns. The sort and layout fields also depend on each other, as the
 * second words its choices by the answer to the first.
 */
#include "reports/booked/booked_selection.h"

#include "platform/number_text.h"
#include "reports/orders/order_fields.h"

namespace torvanek::reports {
namespace {

constexpr int margin_line = 14;
/// The sort and then the layout are asked on this one line.
constexpr int sort_line = 16;
constexpr std::string_view sort_prompt = "Specify sort type";

std::vector<std::string> prompts(const SHAREDBLOCK& shared) {
    return {"Specify bill to code to start",
            "Specify bill to code to stop",
            "",
            "Specify first number to print",
            "Specify last number to print",
            "",
            "Specify product code",
            "",
            "Specify division to print",
            shared.country_code == "C" ? "Specify profit centre to print" : "Specify profit center to print",
            "",
            "Specify salesrep",
            "Specify type of orders to print",
            "What is the exceptional margin report",
            "",
            std::string(sort_prompt),
            "Specify if to print all booked orders",
            "Specify starting date of orders booked",
            "Specify ending date of orders booked"};
}

SelectionField exception_margin_field(SelectionScreen& screen, float& margin) {
    return [&screen, &margin](Key) {
        const auto [typed, key] =
            screen.ask(margin_line, {.length = 6, .numeric = true}, trim(number_text(margin)),
                       "Enter '0' if not using exceptional margin.");
        // Escape returns before the assignment, so the margin keeps its former value and the line
        // is not echoed anew.
        if (key == key_escape) return key;
        margin = static_cast<float>(value_of(typed));
        screen.echo(margin_line, margin == 0
                                     ? "Do not using exceptional margin."
                                     : picture("Print only orders with margin below ###.##%.", margin));
        return key;
    };
}

SelectionField sort_field(SelectionScreen& screen, char& sort) {
    return [&screen, &sort](Key onward) {
        // When this is asked again after the layout question, the line still carries that
        // question's text, so the prompt is put back first.
        screen.reword(sort_line, sort_prompt);
        const LetterQuestion question = {.line = sort_line,
                                         .choices = {{'C'}, {'S'}, {'P'}, {'O'}},
                                         .help = "Enter 'C'ustomer, 'S'alesrep, 'P'roduct or 'O'rder number"};
        return letter_field(screen, question, sort)(onward);
    };
}

// Ends the sentence in the layout choices: with 'P' it reads "Print detailed report sort by
// product." The initial sort, 'O', falls to the default.
std::string sorted_by(char sort) {
    switch (sort) {
        case 'C': return "customers.";
        case 'S': return "salesreps.";
        case 'P': return "product.";
        default: return "orders.";
    }
}

SelectionField layout_field(SelectionScreen& screen, BookedSelection& answers) {
    return [&screen, &answers](Key onward) {
        screen.reword(sort_line, "Please specify if 'D'etailed or 'S'ummarized report on product codes");
        // The choices are put together when the question is asked, not when the field is made,
        // because the sort is still open then. Built earlier, they would name the initial sort,
        // "orders.", whatever the user chose.
        const LetterQuestion question = {
            .line = sort_line,
            .choices = {{'D', "Print detailed report sort by " + sorted_by(answers.sort)},
                        {'S', "Print summarized report sort by " + sorted_by(answers.sort)}}};
        return letter_field(screen, question, answers.layout)(onward);
    };
}

}  // namespace

std::optional<BookedSelection> ask_booked_selection(Station& station, const PickList& reps) {
    BookedSelection answers;
    // Has to be set before the screen is made, as `title` chooses the report's name by it.
    answers.margin_report = station.shared.called_by("OEMG");
    SelectionScreen screen(station, answers.title(), prompts(station.shared));
    if (!has_documents(station)) return std::nullopt;

    const std::string first_help = "Use <F3> and <F4> to scroll, or press <enter> for first record.";
    const auto [first_customer, last_customer] =
        bill_to_fields(screen,
                       {.first = {.help = first_help},
                        .last = {.help = "Use <F3> and <F4> to scroll, or press <enter> for last record."},
                        .refusal = "This is not a bill to customer."},
                       answers.bill_to);
    const auto [first_number, last_number] = order_number_fields(screen, answers.numbers);
    Catalogue items = item_catalogue(station);
    items.prompt = "Enter inventory code";
    DateFields dates(screen, {.line = 17, .kind = "booked", .event = "booked", .yes_or_no = true}, answers);

    // The order of this list matters: the sort has to precede the layout, whose choices name it,
    // and the division precedes the profit center, whose field is given the division's answer too.
    const bool confirmed = ask_selection(
        station, {first_customer, last_customer, first_number, last_number,
                  product_field(screen, items, first_help, answers.product),
                  division_field(screen, {.line = 9}, answers.division),
                  profit_center_field(screen, {.line = 10, .help = "Clear any entry, press <enter> for all."},
                                      answers.division, answers.profit_center),
                  sales_rep_field(screen, {.line = 12}, reps, answers.sales_rep),
                  order_type_field(screen, 13, "Enter 'B'ackorders only, 'N'ew orders only, or 'A'll orders.",
                                   answers.type),
                  exception_margin_field(screen, answers.exception_margin), sort_field(screen, answers.sort),
                  layout_field(screen, answers), dates.all_dates(), dates.first_date(), dates.last_date()});
    // The fields write into `answers` as they go, so without a confirmation it may be partly
    // filled; it is then dropped as a whole.
    return confirmed ? std::optional(answers) : std::nullopt;
}

}  // namespace torvanek::reports
