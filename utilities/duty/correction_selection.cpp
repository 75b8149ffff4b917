/*
 * Asks for the supplier, division, profit center and invoice that pick out the rebates to correct.
 * Each question is a function that returns the key which ended it, and `ask_selection` uses these
 * keys to move between them. Answers go straight into the caller's selection and are echoed in the
 * grid's heading. The division has to come before the profit center, since it decides which profit
 * centers are listed and offered.
 */
#include "utilities/duty/correction_selection.h"

#include "library/grids/grid_frame.h"
#include "library/lookup/division_lists.h"
#include "library/lookup/pick_list.h"
#include "library/screen/field_editor.h"
#include "library/screen/screen_text.h"
#include "library/windows/selection_screen.h"

namespace torvanek::utilities {
namespace {

constexpr int question_row = 24;

struct Prompt {
    int column = 0;
    std::string_view text;
    int answer_column = 0;
};

// The answer columns fall in the gaps of the texts. "Enter division:" fills columns 15 to 29, so
// the code goes to 31 and 32, ahead of the dash at 34.
constexpr Prompt supplier_prompt = {26, "Enter supplier code:", 47};
constexpr Prompt division_prompt = {15, "Enter division:    -", 31};
constexpr Prompt profit_center_prompt = {12, "Enter profit center:    -", 33};
constexpr Prompt invoice_prompt = {17, "Enter invoice number:", 39};

Position show_prompt(Station& station, const Prompt& prompt) {
    blank_row(station, question_row);
    station.screen.print({question_row, prompt.column}, prompt.text);
    return {question_row, prompt.answer_column};
}

/// A blank answer is refused.
template <Justify Side>
Key ask_text(Station& station, const Prompt& prompt, Text<6, Side>& answer) {
    // Built by calling `show_prompt`, so the prompt is already on the screen when the field is
    // opened.
    const Field field = {
        .at = show_prompt(station, prompt), .length = answer.width, .upper = true, .exits = Exits::fields};
    Entry entry = SPINPUT(station, field, answer.trimmed());
    // The held answer is offered once. After a blank entry the bell sounds and the field opens
    // empty, and Esc is the way out without an answer.
    while (entry.key != key_escape && is_blank(entry.text)) {
        station.screen.bell();
        entry = SPINPUT(station, field);
    }
    blank_row(station, question_row);
    // On Esc the earlier answer stays as it was.
    if (entry.key != key_escape) answer = trim_right(entry.text);
    return entry.key;
}

/// A list of one code is not asked about, and the cursor moves `onward`.
Key ask_code(Station& station, const Prompt& prompt, const PickList& list, Text<2>& answer, Key onward) {
    // The single code replaces whatever was held, and returning `onward` makes the question behave
    // as if it had been answered with that key.
    if (list.size() == 1) {
        answer = list.front().code;
        return onward;
    }
    // Counted from the start of the code: a division code at column 31 has its name at 36, just
    // behind the dash of the prompt.
    constexpr int name_offset = 5;
    const Position at = show_prompt(station, prompt);
    PickEntry entry = {.code = answer.str()};
    do {
        // Goes round again with the code last typed until it is found in the list or the user
        // presses Esc.
        entry = SPISCROL(station, list, {.at = at, .description_at = {at.row, at.column + name_offset}},
                         entry.code);
    } while (entry.key != key_escape && !entry.found());
    blank_row(station, question_row);
    if (entry.key != key_escape) answer = entry.code;
    return entry.key;
}

// Tries a profit center already chosen, then the station's own if the division is the station's
// own, then the first in the division's list. The result is blank when that list is empty.
Text<2> offered_profit_center(const SHAREDBLOCK& shared, const CorrectionSelection& selection) {
    if (!selection.profit_center.blank()) return selection.profit_center;
    if (selection.division == shared.current_division) return shared.current_profit_center;
    const PickList list = profit_center_list(shared, selection.division);
    return list.empty() ? "" : list.front().code;
}

}  // namespace

bool ask_correction(Station& station, const HeadingColumns& heading, CorrectionSelection& selection) {
    const SHAREDBLOCK& shared = station.shared;
    const auto supplier = [&](Key) {
        const Key key = ask_text(station, supplier_prompt, selection.supplier_code);
        show_heading_value(station, heading.supplier, selection.supplier_code);
        return key;
    };
    const auto division = [&](Key onward) {
        const Key key = ask_code(station, division_prompt, division_list(shared), selection.division, onward);
        show_heading_value(station, heading.division, selection.division);
        return key;
    };
    const auto profit_center = [&](Key onward) {
        // Worked on as a copy, so that Esc does not turn a mere offer into a choice: a blank
        // `profit_center` stays blank and will be offered afresh.
        Text<2> code = offered_profit_center(shared, selection);
        const Key key = ask_code(station, profit_center_prompt,
                                 profit_center_list(shared, selection.division), code, onward);
        if (key != key_escape) selection.profit_center = code;
        show_heading_value(station, heading.profit_center, selection.profit_center);
        return key;
    };
    const auto invoice = [&](Key) {
        // End may have passed over the two codes, which then stand as they would have been offered.
        selection.profit_center = offered_profit_center(shared, selection);
        show_heading_value(station, heading.division, selection.division);
        show_heading_value(station, heading.profit_center, selection.profit_center);
        const Key key = ask_text(station, invoice_prompt, selection.invoice_number);
        show_heading_value(station, heading.invoice, selection.invoice_number);
        return key;
    };
    // The functions capture local variables by reference, so they may be used only during this
    // call.
    return ask_selection(station, {supplier, division, profit_center, invoice},
                         {.confirm_row = question_row, .down_confirms = false});
}

}  // namespace torvanek::utilities
