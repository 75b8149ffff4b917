/*
 * Prints a page from which the line and column of each position can be read off. The user gives
 * the size and the pitch, and the printer is not addressed until those are confirmed. The first
 * three lines form a ruler of column numbers, and the lines below carry their own numbers at the
 * left and marks at each fifth position. The caller of print_lines ends the last line, restores
 * the pitch and ejects the form, in that order.
 */
#include <algorithm>
#include <optional>

#include "documents/forms/sheet.h"
#include "documents/forms/standard_forms.h"
#include "documents/setup/actions.h"
#include "documents/setup/entries.h"
#include "library/printing/print_job.h"
#include "library/printing/printer_models.h"
#include "library/printing/printer_setup.h"
#include "library/screen/screen_text.h"

namespace torvanek::documents {
namespace {

/// Every fifth line and column is marked.
constexpr int mark_step = 5;
/// The numbers of the columns read downwards over the first lines.
constexpr int ruler_lines = 3;
constexpr int question_column = 10;
constexpr int answer_column = 44;

struct Grid {
    int columns = 80;
    int lines = 0;
    int characters_per_inch = wide_pitch;
};

// Lines and columns count from 1. Read downwards, column 25 gives 2, 5 and a colon, column 125
// gives 1, 2, 5, and column 123 gives 3, a blank and 3.
char ruler_character(int line, int column) {
    const std::string digits = std::to_string(column);
    const bool marked = column % mark_step == 0;
    if (line == 1) return marked ? digits.front() : digits.back();
    if (column == 1) return std::to_string(line).front();
    // The length is tested first, which keeps the index inside the digits. On the third line only
    // columns from 100 up have a digit to show.
    if (line <= length_of(digits) && (marked || line == ruler_lines)) return digits[line - 1];
    return marked ? ':' : ' ';
}

char grid_character(const Grid& grid, int line, int column) {
    const std::string digits = std::to_string(line);
    const bool marked = line % mark_step == 0;
    if (marked && column <= length_of(digits)) return digits[column - 1];
    if (column == 1) return digits.back();
    if (column % mark_step == 0) return ':';
    return marked || line == grid.lines ? '.' : ' ';
}

// A number above the limit is refused without a message, and the original offer returns.
int ask_at_most(Station& station, int row, std::string_view question, int offered, int most) {
    station.screen.print({row, question_column}, question);
    for (;;) {
        int number = offered;
        ask_number(station, {row, answer_column}, number, Exits::none);
        if (number <= most) return number;
    }
}

Grid ask_size(Station& station) {
    constexpr int most_columns = 250, most_lines = 150;
    const int usual_lines = current_printer(station).default_form_length;
    Grid grid;
    grid.columns = ask_at_most(station, 10, "How many columns to be printed?", grid.columns, most_columns);
    grid.lines = ask_at_most(station, 11, "How many printed lines per form?", usual_lines, most_lines);
    show_centred(station, hint_row, "Enter '10' or '12'.");
    station.screen.print({12, question_column}, "How many characters per inch?");
    ask_pitch(station, {12, answer_column}, grid.characters_per_inch, Exits::none);
    blank_row(station, hint_row);
    return grid;
}

// An empty result means that the user declined the opening question. Refusing either later
// question starts the whole screen again, and the size is asked from its defaults, since ask_size
// builds a new grid.
std::optional<Grid> ask_grid(Station& station) {
    constexpr int longest_usual_form = 68;
    for (;;) {
        draw_titled_frame(station, {.inner_rows = 20, .title_column = 32, .title = "Form Layout Grid"});
        station.screen.print({5, 5},
                             "This selection simply prints a grid so that you may see exactly where the ");
        station.screen.print({6, 5}, "print positions are for your picking slip, packing slip and invoice.");
        if (!confirm_at(station, {8, question_column}, "Would you like to continue")) return std::nullopt;

        const Grid grid = ask_size(station);
        const bool unusual = grid.lines > longest_usual_form || grid.columns > report_width;
        if (unusual && !confirm_at(station, {14, question_column}, "This is very unusual.  Are you sure"))
            continue;
        if (confirm_at(station, {15, question_column}, "Is the above correct")) return grid;
    }
}

/// Leaves the last line open.
void print_lines(Station& station, Sheet& sheet, const Grid& grid) {
    constexpr int cancelled_column = 29;
    // A form of two lines gets two ruler lines, and a size of 0 still gets one.
    for (int line = 1; line <= std::clamp(grid.lines, 1, ruler_lines); ++line) {
        for (int column = 1; column <= grid.columns; ++column)
            sheet.print(std::string{ruler_character(line, column)});
        // The third ruler line stays open because the loop below ends the previous line before it
        // prints its own.
        if (line < ruler_lines) sheet.line();
    }
    for (int line = ruler_lines + 1; line <= grid.lines; ++line) {
        sheet.line();
        for (int column = 1; column <= grid.columns; ++column) {
            // The test comes before each character, so printing can stop in the middle of a line.
            // The remark leaves its line open, as a finished grid does, and the caller ends it
            // either way.
            if (printing_halted(station)) {
                sheet.tab(cancelled_column);
                return sheet.print("- printing cancelled -");
            }
            sheet.print(std::string{grid_character(grid, line, column)});
        }
    }
}

}  // namespace

void print_layout_grid(Station& station) {
    const auto grid = ask_grid(station);
    if (!grid) return;
    SPREADY(station);
    blank_row(station, 23);
    station.screen.print({23, 23}, "Printing grid - one moment please. ");
    station.screen.print({hint_row, 25}, "Press <esc> to cancel printing.");

    const bool narrow = grid->characters_per_inch == narrow_pitch;
    const FormLayout form{.form_physical_lines = grid->lines};
    Sheet sheet(station, form);
    if (narrow) station.printer.control(station.shared.printer_12cpi);
    print_lines(station, sheet, *grid);
    sheet.line();
    // Cancelling also comes through here, so the printer does not stay in the narrow pitch.
    if (narrow) station.printer.control(station.shared.printer_10cpi);
    sheet.eject();
    SPSPOOL(station);
}

}  // namespace torvanek::documents
