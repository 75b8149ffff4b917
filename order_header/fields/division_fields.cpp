/*
 * Asks for the division, the profit centre and the document's date, and keeps the first-tax rate
 * in line with the first two. The division comes first, because it decides which profit centres
 * can be chosen. Its rate is provisional until a profit centre gives a closer match. `pick_code`
 * does the asking for both codes, and answers by itself when there is no choice to make.
 */
#include "library/dates/date_entry.h"
#include "library/lookup/division_lists.h"
#include "library/screen/screen_text.h"
#include "order_header/fields/handlers.h"
#include "order_header/header_screen.h"

namespace torvanek::order_header {
namespace {

struct CodePrompt {
    int column = 0;
    /// Ends with room for the code, and a dash before its name.
    std::string_view text;
};

/// Leaves a code of the list in `code`; `fallback` stands in for a blank one. A list of one asks nothing.
Key pick_code(Station& station, const CodePrompt& prompt, const PickList& list, Text<2>& code,
              const Text<2>& fallback) {
    // An empty list leaves `code` alone; both cases return Enter, as if the user had confirmed.
    if (list.size() == 1) code = list.front().code;
    if (list.size() <= 1) return key_enter;

    FNSHOWAT(station, {prompt_row, prompt.column}, prompt.text);
    const int end = prompt.column + length_of(prompt.text);
    // The code goes into the gap before the dash. "Enter division:    -" has 20 characters and
    // starts at column 15, so `end` is 35, the code stands at 31 and its name at 36.
    const PickField field = {.at = {prompt_row, end - 4}, .description_at = {prompt_row, end + 1}};
    PickEntry entry = {.code = code.str()};
    do {
        entry = SPISCROL(station, list, field, entry.code);
    } while (!entry.found() && entry.key != key_escape);

    if (entry.found()) {
        code = entry.code;
    } else if (is_blank(entry.code) || !index_in(list, code)) {
        // Reached only through Esc. A blank entry takes the fallback; after an unknown one the
        // earlier code stays if the list has it.
        code = fallback;
    }
    return entry.key;
}

/// The last of the division's records that `matches` decides.
template <class Predicate>
void take_tax1_rate(Form& form, Predicate matches) {
    for (const DivisionRecord& record : form.shared.division_records) {
        if (record.division == form.header.division && matches(record)) {
            form.draft.default_tax1_rate = record.tax1_rate;
        }
    }
    // When no record matched, the draft's earlier default is used again.
    form.header.tax1_rate = form.draft.default_tax1_rate;
    form.show(FieldName::tax1_rate);
}

void take_profit_center_rate(Form& form) {
    take_tax1_rate(form, [&](const DivisionRecord& record) {
        return record.profit_center == form.header.profit_center;
    });
}

/// Gives the header a profit centre that its division has, without asking.
void settle_profit_center(Form& form) {
    const PickList list = profit_center_list(form.shared, form.header.division);
    // Without profit centres, the rate that the division gave stands.
    if (list.empty()) return;
    // A code left from the previous division is replaced by the first one of the new division,
    // unless both have it.
    if (!index_in(list, form.header.profit_center)) form.header.profit_center = list.front().code;
    form.show(FieldName::profit_center);
    take_profit_center_rate(form);
}

}  // namespace

Move ask_division(Form& form) {
    const Key key = pick_code(form.station, {15, "Enter division:    -"}, division_list(form.shared),
                              form.header.division, form.shared.current_division);
    take_tax1_rate(form, [](const DivisionRecord&) { return true; });
    // After these keys the header can be saved without its profit centre having been asked.
    if (is_one_of(key, key_escape, key_up)) settle_profit_center(form);
    return {key};
}

Move ask_profit_center(Form& form) {
    const PickList list = profit_center_list(form.shared, form.header.division);
    if (list.empty()) return {};
    Text<2>& code = form.header.profit_center;
    if (code.blank()) {
        const bool at_home = form.header.division == form.shared.current_division;
        // The station's own profit centre is offered only in its own division. If the user then
        // clears the field, `pick_code` falls back to the first of the list instead.
        code = at_home ? form.shared.current_profit_center : list.front().code;
    }
    const Key key = pick_code(form.station, {12, "Enter profit center:    -"}, list, code, list.front().code);
    take_profit_center_rate(form);
    return {key};
}

Move ask_date(Form& form) {
    // Starts a new pass through the fields below, so that Up from the purchase order's number no
    // longer leads to the bill-to code until a payer is looked up again.
    form.draft.bill_to_looked_up = false;
    const bool credit_note = form.shared.credit_note_mode();
    const Position at = {prompt_row, credit_note ? 20 : 23};
    const std::string_view question =
        credit_note ? "What is the credit note date?" : "What is the order date?";
    FNSHOWAT(form.station, at, question);

    // The date follows one space after the question: column 47 for an order (23 + 23 + 1) and 50
    // for a credit note (20 + 29 + 1).
    const DateField field = {.at = {prompt_row, at.column + length_of(question) + 1}, .exit_keys = true};
    const auto [date, key] = SPDATE(form.station, field, form.header.order_date);
    form.header.order_date = date;
    // With one profit centre or none, `ask_profit_center` asks nothing, so Up goes straight to the
    // division.
    if (key == key_up && profit_center_list(form.shared, form.header.division).size() <= 1) {
        return {key, FieldName::division};
    }
    return {key};
}

}  // namespace torvanek::order_header
