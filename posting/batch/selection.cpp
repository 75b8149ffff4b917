/*
 * Asks which orders a batch takes and which invoice number it starts with. The screen comes from
 * `draw_selection_screen`; `ask_batch_selection` then lines up the fields and leaves the asking to
 * `ask_selection`. The range fields write straight into the `Selection`, so it has to outlive
 * them. For a handed document the ranges are filled in and echoed instead, and only the number
 * field remains.
 */
#include "posting/batch/selection.h"

#include <algorithm>

#include "dialogs/selection_fields.h"
#include "library/dates/dates.h"
#include "platform/number_text.h"
#include "posting/answers.h"
#include "records/customers/customer.h"
#include "records/receivables/invoice_series.h"

namespace torvanek::posting {
namespace {

// Line numbers here and in the questions count the texts of `draw_selection_screen` from 1, the
// empty ones included, so adding or removing a text shifts them.
constexpr int invoice_number_line = 10;

CodeRangeQuestion ship_to_question() {
    return {
        .first = {1, "Clear any entry, press <enter> for first ship to.", "Start with ship to '{padded}'."},
        .last = {2, "Clear any entry, press <enter> for last ship to.", "Stop with ship to '{padded}'."},
        .name = {.at = {20, 25}},
        .last_follows_first = false};
}

NumberRangeQuestion number_question() {
    return {
        .first = {.line = 4,
                  .echo = "Start with order number '{}'.",
                  .blank_echo = "Start with the first order."},
        .last = {
            .line = 5, .echo = "Stop with order number '{}'.", .blank_echo = "Stop with the last order."}};
}

DateRangeQuestion date_question() {
    return {.first = {.line = 7, .echo = "Process orders ship after {}."},
            .last = {.line = 8, .echo = "Process orders ship before {}."},
            .last_date = LastDate::accounting_date,
            .ordered = false,
            .mode = DateMode::fiscal};
}

std::vector<SelectionField> range_fields(SelectionScreen& screen, Selection& selection) {
    Station& station = screen.station();
    const auto ship_tos =
        code_range_fields(screen, ship_to_customers(station), ship_to_question(), selection.ship_tos);
    const auto numbers = number_range_fields(screen, number_question(), selection.numbers);
    const auto dates = date_range_fields(screen, date_question(), selection.ship_dates);
    // Puts the accounting date back on each visit before the field asks, so a date typed earlier
    // does not survive a return to the field. The field is copied into the new function, while
    // `station` and `date` are references and must outlive it.
    const auto from_accounting_date = [&station](const SelectionField& field, std::string& date) {
        return [&station, field, &date](Key onward) {
            date = station.shared.accounting_date;
            return field(onward);
        };
    };
    return {ship_tos.first,
            ship_tos.last,
            numbers.first,
            numbers.last,
            from_accounting_date(dates.first, selection.ship_dates.first),
            from_accounting_date(dates.last, selection.ship_dates.last)};
}

/// Narrows the selection to one document, and says so on the screen.
void select_only(SelectionScreen& screen, const Document& handed, Selection& selection) {
    Station& station = screen.station();
    // The code comes from the customer that `shared` names, so `customer_record` has to be set to
    // the handed document's customer beforehand.
    const std::string code = ARCUSTS(station).read(station.shared.customer_record).customer_code.str();
    const std::string number = handed.fields.number().str();
    const std::string date = handed.fields.ship_date.str();
    // Each range starts and stops at the document's own value, so the range tests of the batch let
    // it through unchanged. `first_invoice_number` stays empty until the user types one.
    selection = {.ship_tos = {{code, code}},
                 .numbers = {number, number},
                 .ship_dates = {date, date},
                 .handed_record = handed.record};

    const auto echo_both = [&](const auto& question, std::string_view answer) {
        echo_answer(screen, question.first, answer);
        echo_answer(screen, question.last, answer);
    };
    echo_both(ship_to_question(), code);
    echo_both(number_question(), number);
    echo_both(date_question(), FNDATEDOTS(date));
}

/// Passes without a key for a user who may not choose. `typed` is kept from one visit to the next.
Key ask_first_number(SelectionScreen& screen, std::string& typed) {
    Key key = key_enter;
    if (may_choose_invoice_number(screen.station().shared)) {
        const Entry entry = screen.ask(invoice_number_line, {.length = 6, .upper = true}, typed,
                                       "Clear any entry, press <enter> for next number.");
        // Trimmed, so that an entry of blanks counts as no entry.
        typed = trim(entry.text);
        key = entry.key;
    }
    screen.echo(invoice_number_line, typed.empty()
                                         ? "Will use the next available invoice number."
                                         : "Will use invoice number '" + RightText<6>(typed).str() + "'.");
    return key;
}

}  // namespace

SelectionScreen draw_selection_screen(Station& station) {
    return {station,
            "Invoice groups of orders",
            {"Specify ship to code to start", "Specify ship to code to stop", "",
             "Specify first order number", "Specify last order number", "", "Specify starting ship date",
             "Specify ending ship date", "", "What is the first invoice number"}};
}

std::optional<Selection> ask_batch_selection(SelectionScreen& screen, const std::optional<Document>& handed) {
    Selection selection;
    std::vector<SelectionField> fields;
    if (handed) {
        select_only(screen, *handed, selection);
    } else {
        fields = range_fields(screen, selection);
    }
    // Lives outside the field, so the entry is still there when the user comes back to it, and can
    // be read after the asking is done.
    std::string typed;
    fields.emplace_back([&](Key) {
        const Key key = ask_first_number(screen, typed);
        // For a handed document this is the only field, so a key that would move to another one
        // counts as enter; escape alone is passed on.
        return handed && key != key_escape ? key_enter : key;
    });

    if (!ask_selection(screen.station(), fields, {.down_confirms = false, .offers_exit = true}))
        return std::nullopt;
    // Steps back to the number before the typed one and asks for its successor, so the first
    // number goes through the same function as the later ones. An entry of 1250 gives 1249.5, then
    // 1249, then the number after 1249. The lower limit keeps an entry of 0 from going below 0.
    if (!typed.empty())
        selection.first_invoice_number = invoice_number_after(std::max(whole_part(value_of(typed) - 0.5), 0));
    return selection;
}

}  // namespace torvanek::posting
