/*
 * Runs a small form of four questions and a save question, and returns the answers without storing
 * them. `ask_printer_settings` keeps the current `Setting` and lets the key that ended a field
 * choose the next one through `setting_after`, until the last field is passed. The printer being
 * set up is read from the shared block, so the caller must have put its type and control strings
 * there first. Switching the port and printing a test page happen while the form is open, not at
 * the end.
 */
#include "library/printing/settings_window.h"

#include <algorithm>

#include "library/common/texts.h"
#include "library/printing/destinations.h"
#include "library/printing/printer_models.h"
#include "library/printing/setup_variant.h"
#include "library/printing/test_page.h"
#include "library/screen/field_editor.h"
#include "library/screen/frames.h"
#include "library/screen/screen_text.h"
#include "platform/console/color_names.h"

namespace torvanek {
namespace {

/// The fields, in order. Each but the last has a row of its own.
enum Setting { condensed_print, form_length, port_switch, test_print, save, finished };

constexpr Rectangle frame = {{14, 5}, {23, 76}};
// One column further left and one row further down than the frame, because `draw_frame` puts the
// shadow there. What it draws outside this area would stay on the screen.
constexpr Rectangle frame_and_shadow = {{14, 4}, {24, 76}};
constexpr int title_row = 15;
constexpr int first_question_row = 17;
constexpr Position help_at = {22, 13};
constexpr int help_width = 55;
constexpr int answer_column = 65;
constexpr int answer_width = 3;

constexpr int shortest_form = 3;
constexpr int longest_form = 99;

// The first four settings take rows 17 to 20, so the port switch, with value 2, is in row 19. The
// save question shares the help row 22, where its text is printed as the help.
Position answer_at(int setting) {
    return {setting == save ? help_at.row : first_question_row + setting, answer_column};
}

void draw_frame(Station& station) {
    const SHAREDBLOCK& shared = station.shared;
    Screen& screen = station.screen;
    const int top = frame.top_left.row, bottom = frame.bottom_right.row;
    const int first_column = frame.top_left.column;
    const int inner_width = frame.bottom_right.column - first_column - 1;
    // The inner width is 76 - 5 - 1 = 70, so with both borders a row fills columns 5 to 76. The
    // plain rows are drawn first, and the dividers and the bottom line then overwrite some of
    // them; the other order would wipe these out.
    const auto draw = [&](int row, char left, char fill, char right) {
        screen.print({row, first_column}, left + repeated(fill, inner_width) + right);
    };
    screen.color({shared.color_display ? red : grey, black});
    for (int row = top + 1; row <= bottom; ++row) {
        screen.print({row, first_column - 1}, shadow);
        draw(row, shared.line_vertical, ' ', shared.line_vertical);
    }
    draw(top, shared.line_top_left, shared.line_horizontal, shared.line_top_right);
    draw(title_row + 1, shared.line_tee_left, shared.line_horizontal, shared.line_tee_right);
    draw(help_at.row - 1, shared.line_tee_left, shared.line_horizontal, shared.line_tee_right);
    draw(bottom, shared.line_bottom_left, shared.line_horizontal, shared.line_bottom_right);
    screen.print({bottom + 1, first_column - 1}, repeated(shadow, inner_width));
    screen.color(shared.color_normal);
}

void draw_questions(Station& station, const PortSettings& proposed) {
    constexpr int shortest_unspaced_title = 24;
    Screen& screen = station.screen;
    std::string title(current_printer(station).list_entry);
    if (length_of(title) < shortest_unspaced_title) title = letter_spaced(title) + " ";
    screen.print({title_row, nearest_even((Screen::columns - length_of(title)) / 2.0)}, title);

    const SetupVariant& variant = setup_variant(station.running);
    const std::string answers[] = {"Yes", std::to_string(proposed.form_length), "No", "No"};
    // The setting's value is the index into both the questions and the answers, so these lists
    // must keep the order of the enumeration.
    for (int setting = condensed_print; setting < save; ++setting) {
        screen.print({answer_at(setting).row, variant.question_column}, variant.questions[setting]);
        screen.print(answer_at(setting), answers[setting]);
    }
}

void show_help(Station& station, std::string_view help) {
    // The padding wipes out what a longer help text left behind.
    station.screen.print(help_at, FNPADRIGHT(help, help_width));
}

/// Edits `answer`, and returns the key that ended the field.
Key ask_yes_or_no(Station& station, Setting setting, std::string_view help, bool& answer) {
    const Position at = answer_at(setting);
    show_help(station, help);
    station.screen.print(at, blanks(answer_width));
    const Entry entry =
        SPINPUT(station, {.at = at, .yes_no = true, .exits = Exits::fields}, answer ? "Y" : "N");
    // An emptied field means yes for condensed print and no for the other questions, so an emptied
    // save question discards the settings. "No " is padded to cover an earlier "Yes".
    answer = is_blank(entry.text) ? setting == condensed_print : entry.text == "Y";
    station.screen.print(at, answer ? "Yes" : "No ");
    return entry.key;
}

// Two digits limit the length to 99. An emptied field takes the printer's default, such as 60 for
// a laser printer, and a length below 3 is asked for again with the rejected text in the field.
Key ask_form_length(Station& station, int& length) {
    const int default_length = current_printer(station).default_form_length;
    const Field field = {.at = answer_at(form_length), .length = 2, .numeric = true, .exits = Exits::fields};
    show_help(station, "Default length is " + std::to_string(default_length) + " lines per page.");
    Entry entry = {std::to_string(length)};
    do {
        entry = SPINPUT(station, field, entry.text);
        length = is_blank(entry.text) ? default_length : whole_part(value_of(entry.text));
    } while (length < shortest_form);
    station.screen.print(field.at, FNPADRIGHT(std::to_string(length), answer_width));
    return entry.key;
}

/// Asks one of the four questions, and does at once what a yes to the port or the test asks for.
Key ask(Station& station, Setting setting, PortSettings& settings) {
    if (setting == condensed_print) {
        return ask_yes_or_no(station, setting, "Condensed print allows 132 characters per line.",
                             settings.condensed);
    }
    if (setting == form_length) return ask_form_length(station, settings.form_length);

    // Starts as no on every visit, so coming back to the question does not repeat the switch or
    // the test by itself. The test page gets the answers given so far, although they are not saved
    // yet.
    bool wanted = false;
    const Key key = ask_yes_or_no(station, setting,
                                  setting == port_switch ? "Change default port to which reports are sent."
                                                         : "Test printer settings and controls.",
                                  wanted);
    if (wanted && setting == port_switch) switch_port(station);
    if (wanted && setting == test_print) print_test_page(station, settings);
    return key;
}

// Enter on the test question leads to `save`, and on `save` to `finished`. Escape goes to `save`
// rather than out of the window: the user is then asked, or, when saving is unasked, the loop ends
// and the answers are kept. Keys not listed stay on the same field.
Setting setting_after(Setting setting, Key key) {
    switch (key) {
        case key_enter:
        case key_down: return Setting(setting + 1);
        case key_up: return Setting(std::max(setting - 1, 0));
        case key_home: return condensed_print;
        case key_end: return test_print;
        case key_escape: return save;
        default: return setting;
    }
}

// A stored length outside 1 to 99 is not offered: 0, for example, becomes the printer's own
// default.
PortSettings proposed_settings(const Station& station) {
    const int length = station.shared.form_length;
    return {.form_length =
                length >= 1 && length <= longest_form ? length : current_printer(station).default_form_length,
            .condensed = station.shared.condensed_reports};
}

}  // namespace

std::optional<PortSettings> ask_printer_settings(Station& station, bool saves_unasked) {
    const SavedScreen covered(station.screen, frame_and_shadow);
    PortSettings settings = proposed_settings(station);
    draw_frame(station);
    draw_questions(station, settings);

    bool saved = true;
    Setting setting = condensed_print;
    while (setting < (saves_unasked ? save : finished)) {
        // Reset on each pass, so a no to the save question does not last when the user moves back
        // up to change an answer. Without the save question it stays true, and the settings are
        // returned in every case.
        saved = true;
        const Key key = setting == save ? ask_yes_or_no(station, save, "Save above settings (y/n)?", saved)
                                        : ask(station, setting, settings);
        setting = setting_after(setting, key);
    }
    return saved ? std::optional(settings) : std::nullopt;
}

}  // namespace torvanek
