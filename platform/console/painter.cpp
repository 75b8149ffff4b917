/*
 * Brings a terminal up to date with a Screen by sending only the cells that differ from those
 * painted before. The painter keeps its picture of the terminal in shown_, pen_, cursor_ and
 * cursor_visible_, which change as the bytes are built, not when they are sent. The bytes of each
 * paint must therefore reach the terminal whole and in order, or picture and window part ways. The
 * first paint clears the window, and one that is too small gets just a request to enlarge it.
 */
#include "platform/console/painter.h"

#include <algorithm>

#include "platform/console/glyphs.h"
#include "platform/text.h"

namespace torvanek {
namespace {

constexpr int fewest_rows = Screen::rows - 1;

/// A longer painting hides the cursor, which would be seen to dart about.
constexpr std::size_t longest_quick_painting = 80;

/// Text in the colour of its background stays unseen on a monochrome display too.
Cell as_seen(Cell cell) {
    const auto [foreground, background] = colors_of(cell.attribute);
    // The remainder takes off the blinking, so foreground 20 on background 4 is hidden too.
    if (foreground % 16 == background || ascii_glyph(cell.character) == ' ') cell.character = ' ';
    return cell;
}

bool last_row_in_use(const Screen& screen) {
    for (int column = 1; column <= Screen::columns; ++column) {
        if (as_seen(screen.cell({Screen::rows, column})).character != ' ') return true;
    }
    return screen.cursor_visible() && screen.cursor().row == Screen::rows;
}

}  // namespace

std::string Painter::paint(const Screen& screen) {
    std::string bytes = started_ ? "" : start_afresh();
    if (!window_fits()) return bytes;

    const int rows = std::min(window_.rows, Screen::rows);
    // A window one row short leaves out the top row when the bottom one is in use, and the bottom
    // one otherwise. With rows_above at 1, window row 1 shows screen row 2.
    const int rows_above = rows < Screen::rows && last_row_in_use(screen) ? 1 : 0;
    for (int row = 1; row <= rows; ++row) {
        for (int column = 1; column <= Screen::columns; ++column) {
            const Cell cell = screen.cell({row + rows_above, column});
            if (shown_[row - 1][column - 1] != cell) bytes += paint_cell({row, column}, cell);
        }
    }

    const Position cursor{screen.cursor().row - rows_above,
                          std::clamp(screen.cursor().column, 1, Screen::columns)};
    // A cursor on a top row that is left out comes to row 0, and is hidden.
    const bool visible = screen.cursor_visible() && cursor.row >= 1 && cursor.row <= rows;
    // Goes in front of the cells, so that the cursor is off before they are drawn.
    if (!visible || bytes.size() > longest_quick_painting) bytes.insert(0, show_cursor(false));
    if (!visible) return bytes;
    bytes += move_to(cursor);
    return bytes + show_cursor(true);
}

std::string Painter::start_afresh() {
    started_ = true;
    // The colours are reset before the clearing, since many terminals fill cleared cells with the
    // current background.
    std::string blank_window = "\x1b[?25l\x1b[0m\x1b[H\x1b[2J";
    if (window_fits()) return blank_window;
    return blank_window + left("Please enlarge this window to 80 by 24.", window_.columns);
}

std::string Painter::paint_cell(Position at, Cell cell) {
    std::string bytes = move_to(at);
    if (pen_ != cell.attribute) bytes += pen_sequence(cell.attribute, display_.palette);
    const char character = as_seen(cell).character;
    bytes += display_.unicode ? unicode_glyph(character) : std::string{ascii_glyph(character)};

    shown_[at.row - 1][at.column - 1] = cell;
    pen_ = cell.attribute;
    // Writing a character moves the terminal's own cursor on, so neighbouring cells need no move
    // between them. After the last column the count matches no cell, and the next one is placed
    // explicitly.
    ++cursor_.column;
    return bytes;
}

std::string Painter::move_to(Position at) {
    if (cursor_ == at) return {};
    cursor_ = at;
    return "\x1b[" + std::to_string(at.row) + ';' + std::to_string(at.column) + 'H';
}

std::string Painter::show_cursor(bool visible) {
    if (cursor_visible_ == visible) return {};
    cursor_visible_ = visible;
    return visible ? "\x1b[?25h" : "\x1b[?25l";
}

bool Painter::window_fits() const {
    return window_.rows >= fewest_rows && window_.columns >= Screen::columns;
}

}  // namespace torvanek
