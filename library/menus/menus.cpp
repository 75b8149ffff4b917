/*
 * Draws a menu, full-screen or as a window, and waits for a choice. SPMENU and SPMENWIN each fill
 * a ShownMenu with positions, keys and commands, draw the surroundings and hand it to choose. That
 * loop redraws the actions before every key and tries the key as a choice, then as a move of the
 * highlight, then as a command carried out on the spot; a key that is none of these rings the
 * bell. Only a choice ends the loop.
 */
#include "library/menus/menus.h"

#include <algorithm>

#include "library/menus/working_context.h"
#include "library/screen/frames.h"
#include "library/screen/messages.h"
#include "library/screen/screen_text.h"
#include "platform/number_text.h"

namespace torvanek {
namespace {

constexpr std::string_view full_screen_keys = "1234567890A";
constexpr std::string_view window_keys = "1234567890";
constexpr Position company_at = {2, 3};

/// A menu as it stands on the screen.
struct ShownMenu {
    std::vector<std::string> actions;
    /// The key of each action, in order.
    std::string keys;
    Position question_at;
    int action_column = 0;
    /// From 0.
    int highlighted = 0;

    std::string command_line;
    /// The keys that end the menu without an action; letters in capitals.
    std::vector<std::pair<int, MenuCommand>> commands;
    bool shows_date = false;
    bool shows_division = false;

    int count() const { return static_cast<int>(actions.size()); }
};

/// As many of the menu's actions as there are keys.
ShownMenu with_actions(const Menu& menu, std::string_view keys) {
    ShownMenu shown{menu.actions};
    // Actions beyond the last key are dropped, since no key could pick them. The keys are then cut
    // to the same count, so both share one index.
    shown.actions.resize(std::min(menu.actions.size(), keys.size()));
    shown.keys = left(keys, shown.count());
    return shown;
}

int longest_of(const std::vector<std::string>& texts) {
    int longest = 0;
    for (const std::string& text : texts) longest = std::max(longest, length_of(text));
    return longest;
}

/// Where something starts that is centred in `width` columns from `first_column` on.
int centred(int length, int width, int first_column = 1) {
    // A text of 4 in 10 columns gives 6 / 2 + 1 = 4: three blanks on either side.
    return nearest_even((width - length) / 2.0 + first_column);
}

void show_command_line(Station& station, std::string_view line) {
    blank_row(station, command_row);
    FNSHOWAT(station, {command_row, centred(length_of(line), screen_width)}, line);
}

std::string master_menu_line(const SHAREDBLOCK& shared) {
    return "(M)aster menu.  (D)ate.  " +
           (has_several_divisions(shared) ? division_command(shared) + "  " : "");
}

/// Leaves the cursor where the choice is echoed.
void show_actions(Station& station, const ShownMenu& menu) {
    const Colors normal = normal_colors(station.shared);
    int row = menu.question_at.row + 2;
    show_in(station, normal, menu.question_at, "Would you like to");
    for (int index = 0; index < menu.count(); ++index) {
        show_in(station, index == menu.highlighted ? window_colors(station.shared) : normal,
                {row++, menu.action_column},
                std::string{' ', menu.keys[index]} + ".  " + menu.actions[index] + "?");
    }
    // The loop has left `row` just below the last action, so one row stays blank before the
    // prompt. This must be printed last, as choose echoes the key at the cursor.
    show_in(station, normal, {row + 1, menu.question_at.column}, "Enter number of desired action: ");
}

/// False for a key that does not move the highlight.
bool move_highlight(ShownMenu& menu, Key key) {
    // An empty menu gives 0 rather than -1, so the highlight never goes negative.
    const int last = std::max(menu.count() - 1, 0);
    switch (key) {
        case key_up: menu.highlighted = menu.highlighted > 0 ? menu.highlighted - 1 : last; return true;
        case key_down: menu.highlighted = menu.highlighted < last ? menu.highlighted + 1 : 0; return true;
        case key_home: menu.highlighted = 0; return true;
        case key_end: menu.highlighted = last; return true;
        default: return false;
    }
}

/// Carries out a command that the menus handle on their own. False for any other key.
bool carry_out(Station& station, const ShownMenu& menu, Key key) {
    if (key == key_shell) {
        SPSHELL(station);
        return true;
    }
    if (capital_of(key) == 'D') {
        change_accounting_date(station);
        if (menu.shows_date) show_accounting_date(station);
    } else if (capital_of(key) == 'P' && has_several_divisions(station.shared)) {
        change_division(station, menu.shows_division);
    } else {
        // Also reached by P when there is only one division, so that key rings the bell.
        return false;
    }
    // The questions for the date and the division use the command row and leave it blank, so the
    // menu's own line is put back.
    show_command_line(station, menu.command_line);
    return true;
}

std::optional<MenuChoice> choice_of(const ShownMenu& menu, Key key) {
    for (const auto& [command_key, command] : menu.commands) {
        // The first test matches special keys such as Esc, the second lets a small letter stand
        // for its capital.
        if (command_key == key || command_key == capital_of(key)) return MenuChoice{command};
    }
    // Page Down picks the highlighted action as Enter does. A key that is not in `keys` gives
    // npos, which the bounds test below turns into no choice, as it does Enter on an empty menu.
    const std::size_t index =
        is_one_of(key, key_enter, key_page_down) ? menu.highlighted : menu.keys.find(capital_of(key));
    if (index >= menu.actions.size()) return {};
    return MenuChoice{MenuCommand::action, static_cast<int>(index) + 1};
}

MenuChoice choose(Station& station, ShownMenu menu) {
    while (true) {
        show_actions(station, menu);
        station.screen.show_cursor(true);
        const Key key = station.keyboard.read();
        station.screen.show_cursor(false);
        if (const auto choice = choice_of(menu, key)) {
            // The key of the action is echoed even when it was picked with Enter, so the screen
            // shows its number either way.
            if (choice->command == MenuCommand::action) station.screen.print(menu.keys[choice->action - 1]);
            return *choice;
        }
        if (!move_highlight(menu, key) && !carry_out(station, menu, key)) station.screen.bell();
    }
}

void draw_menu_screen(Station& station, const Menu& menu) {
    constexpr int title_row = 4, note_row = 6, inner_rows = 21;
    const std::string& title = menu.title;
    Screen& screen = station.screen;
    screen.color(normal_colors(station.shared));
    // Everything is blanked first; the border and the texts then go on top, and a later blanking
    // would wipe them.
    for (int row = 1; row <= Screen::rows; ++row) screen.print({row, 1}, blanks(Screen::columns));
    SPBORDER(station, 1, inner_rows);
    screen.print(company_at, station.shared.company_name);
    show_accounting_date(station);
    const int column = centred(length_of(title), screen_width);
    screen.print({title_row, column}, title);
    screen.print({title_row + 1, column}, repeated(station.shared.line_horizontal, length_of(title)));
    screen.print({note_row, centred(length_of(menu.note), screen_width)}, menu.note);
    screen.print({Screen::rows, 1}, menu.last_row);
}

void blank_progress_lines(Station& station) {
    station.screen.color(normal_colors(station.shared));
    // Row 24 is the command row. Blanking a progress message there lets SPMENWIN find the row
    // empty and write its commands.
    for (int row : {1, 23, 24}) {
        for (const char* word : {"wait", "Printing", "Working", "Relinking"}) {
            if (contains(station.screen.row_text(row), word)) blank_row(station, row);
        }
    }
}

/// Whether row 2 holds the company's heading, with no frame across the rest of it.
bool shows_heading(const Station& station) {
    const SHAREDBLOCK& shared = station.shared;
    const std::string row =
        middle(station.screen.row_text(company_at.row), company_at.column, screen_width - company_at.column);
    // A side, a top or a corner of a window in this row means that the heading is at least partly
    // covered, and a new date would be printed across that window.
    const std::string frame = {shared.box_horizontal, shared.box_vertical, shared.box_top_left};
    return row.starts_with(shared.company_name) && row.find_first_of(frame) == std::string::npos;
}

void draw_menu_window(Station& station, Rectangle frame, std::string_view title) {
    const SHAREDBLOCK& shared = station.shared;
    const auto [top, first_column] = frame.top_left;
    // Both edge columns count, so a frame from column 39 to 76 is 38 wide and its fill is 36.
    const int width = frame.bottom_right.column - first_column + 1;
    const auto draw = [&](int row, FramePieces pieces) {
        show_in(station, {shared.color_frame, shared.color_background}, {row, first_column},
                frame_row(pieces, {width - 2}));
    };
    draw(top, {.left = shared.box_top_left, .fill = shared.box_horizontal, .right = shared.box_top_right});
    for (int row = top + 1; row < frame.bottom_right.row; ++row) {
        draw(row, {.left = shared.box_vertical, .fill = ' ', .right = shared.box_vertical});
    }
    draw(frame.bottom_right.row,
         {.left = shared.box_bottom_left, .fill = shared.box_horizontal, .right = shared.box_bottom_right});
    draw_shadow(station.screen, frame, {shared.color_message, 0});
    station.screen.print({top + 2, centred(length_of(title), width, first_column)}, title);
}

}  // namespace

MenuChoice SPMENU(Station& station, const Menu& menu) {
    ShownMenu shown = with_actions(menu, full_screen_keys);
    // An action's line is 6 columns longer than its text, for the blank, the key, the point, two
    // blanks and the question mark. Centring the text alone in 73 columns thus centres the whole
    // line in 79.
    shown.action_column = centred(longest_of(shown.actions), 73);
    // Fewer actions start lower down. Four give 8 + 3 = row 11 for the question, rows 13 to 16 for
    // the actions and row 18 for the prompt.
    shown.question_at = {8 + nearest_even((10 - shown.count()) / 2.0), shown.action_column - 7};
    shown.shows_date = true;
    shown.shows_division = has_several_divisions(station.shared);
    shown.commands = {{key_escape, MenuCommand::escape}, {'I', MenuCommand::initialization}};
    shown.command_line = "(I)nitialization.  (D)ate.";
    if (shown.shows_division) shown.command_line += "  " + division_command(station.shared);
    if (has_working_file(station, "TORCPROG.RND")) {
        shown.commands.emplace_back('C', MenuCommand::custom_programs);
        shown.command_line += "  (C)ustom programs.";
    }

    draw_menu_screen(station, menu);
    if (shown.shows_division) show_division_name(station);
    show_command_line(station, shown.command_line);
    const MenuChoice choice = choose(station, shown);
    // Done after the choice, whatever it was: from here on the row names the commands that a menu
    // window takes.
    show_command_line(station, master_menu_line(station.shared));
    return choice;
}

MenuChoice SPMENWIN(Station& station, const Menu& menu) {
    constexpr Position corner = {20, 76};
    constexpr int margins = 13, least_width = 37;
    ShownMenu shown = with_actions(menu, window_keys);
    // The margins hold the 6 columns before an action, the 6 that its line adds to the text, and a
    // blank before the right side. The least width leaves room for the prompt of 32 columns, the
    // echoed key and a blank.
    const int width =
        std::max(std::max(longest_of(shown.actions), length_of(menu.title)) + margins, least_width);
    // The bottom stays on row 20 and the top rises with the number of actions. Three give a top
    // row of 8, the question on row 12, actions on rows 14 to 16 and the prompt on row 18.
    const Position top_left = {11 - shown.count(), corner.column - width};

    blank_progress_lines(station);
    draw_menu_window(station, {top_left, corner}, menu.title);
    shown.question_at = {top_left.row + 4, top_left.column + 3};
    shown.action_column = top_left.column + 6;
    // From 1 to 0-based: 3 becomes 2. A number outside the menu leaves the first action
    // highlighted.
    if (menu.highlighted >= 1 && menu.highlighted <= shown.count()) shown.highlighted = menu.highlighted - 1;
    // Read after the window is drawn, because a tall one reaches the heading itself: with 9
    // actions its top is on row 2, and the date must then not be redrawn over it.
    shown.shows_date = shows_heading(station);
    shown.shows_division = shows_division_name(station);
    shown.commands = {{key_escape, MenuCommand::escape},
                      {key_page_up, MenuCommand::escape},
                      {'M', MenuCommand::master_menu}};
    shown.command_line = master_menu_line(station.shared);
    // Text that the program already has on the row is kept. It gives way to this line once the
    // user changes the date or the division.
    if (is_blank(station.screen.row_text(command_row))) show_command_line(station, shown.command_line);
    return choose(station, shown);
}

}  // namespace torvanek
