/*
 * Leads the user through a column of questions and has the answers confirmed. `pass_fields` calls
 * one function per field and lets the returned key decide which comes next; `ask_selection`
 * repeats that from the first field until the user agrees or leaves. `SelectionScreen` supplies
 * what such functions draw with: a prompt line per question, and row 24, shared by help and
 * messages.
 */
#include "library/windows/selection_screen.h"

#include <algorithm>

#include "library/common/texts.h"
#include "library/screen/frames.h"
#include "library/screen/messages.h"
#include "library/screen/screen_text.h"

namespace torvanek {
namespace {

constexpr int prompt_column = 5;
constexpr int help_row = 24;

int row_of(int line) {
    return line + 2;
}

// Pads to the right edge, so a shorter text leaves nothing of a longer one behind.
void show_line(Station& station, int line, std::string_view text) {
    show_in(station, normal_colors(station.shared), {row_of(line), prompt_column},
            FNPADRIGHT(text, screen_width - prompt_column));
}

}  // namespace

// An empty list counts as passed. A key without a rule here asks the same field again.
bool pass_fields(const std::vector<SelectionField>& fields, const SelectionRules& rules) {
    const int last = static_cast<int>(fields.size()) - 1;
    Key onward = key_enter;
    for (int field = 0; field <= last;) {
        const Key key = fields[field](onward);
        if (key == key_escape) return false;
        // At the first field the direction turns to Enter. If that field asks nothing, coming up
        // from the second makes it return up; called again with Enter, it passes the user on
        // instead of returning up forever.
        onward = key == key_up && field > 0 ? key_up : key_enter;
        if (key == key_up) field = std::max(field - 1, 0);
        if (key == key_home) field = 0;
        if (key == key_end) field = last;
        if (key == key_enter || (key == key_down && (field < last || rules.down_confirms))) ++field;
    }
    return true;
}

bool ask_selection(Station& station, const std::vector<SelectionField>& fields, const SelectionRules& rules) {
    const Question question{.row = rules.confirm_row};
    const auto agrees = [&](std::string_view text) {
        // On row 23 the question lies over the frame.
        const SavedScreen covered(station.screen, whole_row(question.row));
        return SPYESNO(station, text, question);
    };
    // Esc leaves at once, without a question.
    while (pass_fields(fields, rules)) {
        if (agrees("Are the above correct")) return true;
        if (rules.offers_exit && agrees("Do you wish to exit this program")) break;
    }
    return false;
}

SelectionScreen::SelectionScreen(Station& station, std::string_view title, std::vector<std::string> prompts)
    : station_(station), prompts_(std::move(prompts)) {
    SPSPEC(station, title, prompts_);
}

Position SelectionScreen::prompt(int line, std::string_view help) {
    const std::string& text = prompts_.at(line - 1);
    show_line(station_, line, text.empty() ? "" : text + "?");
    blank_row(station_, help_row);
    if (!help.empty()) show_centred(station_, help_row, help);
    // Past the question mark and one blank: a prompt of 10 characters fills columns 5 to 14, so
    // its answer starts at column 17.
    return {row_of(line), prompt_column + length_of(text) + 2};
}

Entry SelectionScreen::ask(int line, Field field, std::string_view value, std::string_view help) {
    field.at = prompt(line, help);
    if (field.exits == Exits::none) field.exits = Exits::fields;
    return SPINPUT(station_, field, value);
}

void SelectionScreen::echo(int line, std::string_view sentence) {
    show_line(station_, line, sentence);
    blank_row(station_, help_row);
}

void SelectionScreen::reword(int line, std::string_view prompt) {
    prompts_.at(line - 1) = prompt;
    this->prompt(line);
}

void SelectionScreen::refuse(std::string_view message) {
    station_.screen.bell();
    // With no message, the help on row 24 stays.
    if (message.empty()) return;
    blank_row(station_, help_row);
    show_message(station_, message, help_row);
}

}  // namespace torvanek
