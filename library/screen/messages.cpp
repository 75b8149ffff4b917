#include "library/screen/messages.h"

#include <algorithm>
#include <string>
#include <utility>

#include "library/screen/screen_memory.h"
#include "library/screen/screen_text.h"
#include "platform/number_text.h"

namespace torvanek {
namespace {

constexpr int longest_one_row_message = 50;
constexpr std::string_view shell_batch_file = "TORSHELL.BAT";
constexpr std::string_view shell_help =
    "This function automatically executes a batch file 'TORSHELL.BAT' if you have\n"
    "one set up.  Here is an example to call up LOTUS:\n"
    "    CD \\123\n"
    "    LOTUS\n"
    "    CD \\TORVANEK\n"
    "\n"
    "Enter 'EXIT' when you are ready to return to the TORVANEK accounting system.\n";

/// Where a text starts that is centred in `width` columns.
int centred_column(std::string_view text, int width) {
    return std::max(nearest_even((width - length_of(text)) / 2.0 + 1), 1);
}

void use_color(Station& station, int color) {
    station.screen.color(color > 0 ? color : station.shared.color_normal);
}

/// The words of `message` that fit a row, and the rest.
std::pair<std::string_view, std::string_view> first_row_of(std::string_view message) {
    if (length_of(message) <= screen_width) return {message, {}};
    const std::size_t end = message.rfind(' ', screen_width);
    const std::size_t cut = end == std::string_view::npos || end == 0 ? screen_width : end;
    return {message.substr(0, cut), message.substr(std::min(cut + 1, message.size()))};
}

void show_until_read(Station& station, std::string_view message, int row, void (*wait)(Station&)) {
    Screen& screen = station.screen;
    const bool two_rows = length_of(message) > longest_one_row_message;
    // A message longer than a row goes on in the next, before the prompt.
    const auto [first, rest] = first_row_of(message);
    const int column = centred_column(first, two_rows ? screen_width : 52);

    std::string after(rest);
    if (!two_rows || !rest.empty() || !station.running.older_texts()) after += " ";
    after += "Press <space> to continue. ";

    screen.print({row, column}, first);
    if (two_rows) {
        // The row below starts further left where the rest of the message and the prompt would pass the
        // columns that are blanked afterwards.
        const int below = std::clamp(screen_width + 1 - length_of(after), 1, column);
        screen.print({row + 1, below}, after.substr(0, screen_width + 1 - below));
    } else {
        screen.print(after);
    }
    screen.show_cursor(true);
    wait(station);
    screen.show_cursor(false);
    blank_row(station, row);
    if (two_rows) blank_row(station, row + 1);
}

void show_until(Station& station, std::string_view message, int row, int color, void (*wait)(Station&)) {
    use_color(station, color);
    if (row < Screen::rows || length_of(message) <= longest_one_row_message) {
        show_until_read(station, message, row, wait);
    } else {
        // There is no row under the last for the prompt, so the message borrows the row above.
        const SavedScreen borrowed(station.screen, whole_row(row - 1));
        station.screen.print({row - 1, 1}, blanks(screen_width));
        show_until_read(station, message, row - 1, wait);
    }
    station.screen.color(station.shared.color_normal);
}

/// The space bar is spent on the note; any other key is the first of what follows it.
void wait_for_any_key(Station& station) {
    if (const Key key = station.keyboard.read(); key != ' ') station.keyboard.put_back(key);
}

}  // namespace

void SPSPACE(Station& station, std::string_view message, int row, int color) {
    show_until(station, message, row, color, wait_for_space);
}

void show_message(Station& station, std::string_view message, int row) {
    SPSPACE(station, message, row, station.shared.color_message);
}

void show_note(Station& station, std::string_view message, int row) {
    show_until(station, message, row, station.shared.color_message, wait_for_any_key);
}

void wait_for_space(Station& station) {
    while (!is_one_of(station.keyboard.read(), ' ', key_enter)) {
    }
}

bool SPYESNO(Station& station, std::string_view question, const Question& how) {
    Screen& screen = station.screen;
    const Position at = {how.row, how.column != 0 ? how.column : centred_column(question, 68)};

    use_color(station, how.color);
    screen.print(at, std::string(question) + " (y/n)? ");
    screen.show_cursor(true);
    if (how.cannot_be_undone) station.keyboard.forget_typed_ahead();
    std::optional<bool> yes;
    while (!yes) yes = yes_or_no(station.keyboard.read());

    screen.color(station.shared.color_normal);
    screen.show_cursor(false);
    screen.print(*yes ? "Yes" : "No ");
    if (how.clear_after) screen.print(at, blanks(screen.cursor().column - at.column));
    return *yes;
}

std::optional<bool> yes_or_no(Key key) {
    if (is_one_of(key, 'Y', 'y', '1')) return true;
    if (is_one_of(key, 'N', 'n', '0')) return false;
    return {};
}

void SPSHELL(Station& station) {
    ScriptRun run;
    if (has_working_file(station, shell_batch_file)) {
        run = station.shell.run_script(station.folders.working / shell_batch_file, shell_help);
    } else if (station.shell.run_interpreter(shell_help)) {
        return;
    }
    // How the user's last command ended is the user's own affair.
    if (run.status) return;

    const SavedScreen saved(station.screen, whole_row(Screen::rows));
    station.screen.color(normal_colors(station.shared));
    blank_row(station, Screen::rows);
    show_message(station, run.trusted ? "The shell failed." : not_run(station, shell_batch_file),
                 Screen::rows);
}

std::string not_run(const Station& station, std::string_view script) {
    // Root runs only its own, since the file would run with every right.
    const std::string_view owners =
        station.shell.runs_as_root() ? "root's" : "yours, root's or the folder owner's";
    return std::string(script) + " is not run: it must be a plain file of " + std::string(owners) +
           " that only its owner can write.";
}

bool has_working_file(const Station& station, std::string_view name) {
    std::error_code missing;
    return file_size(station.folders.working / name, missing) > 0 && !missing;
}

}  // namespace torvanek
