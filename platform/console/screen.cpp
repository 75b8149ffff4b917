/*
 * Keeps the screen's cells in one array, row after row, and tells the terminal after each clear or
 * print. Single cells are read and written behind one bounds check, so a position may lie
 * anywhere. `set_cell` by itself tells the terminal nothing.
 */
#include "platform/console/screen.h"

#include "platform/text.h"

namespace torvanek {
namespace {

bool on_screen(Position at) {
    return at.row >= 1 && at.row <= Screen::rows && at.column >= 1 && at.column <= Screen::columns;
}

int index_of(Position at) {
    return (at.row - 1) * Screen::columns + at.column - 1;
}

}  // namespace

// Foreground 20 on background 1 packs to 4 + 16 + 128 = 148, and `colors_of(148)` gives 20 and 1
// back.
std::uint8_t attribute_of(Colors colors) {
    return (colors.foreground & 15) | (colors.background & 7) << 4 | (colors.foreground & 16) << 3;
}

Colors colors_of(std::uint8_t attribute) {
    return {.foreground = (attribute & 15) | (attribute >> 3 & 16), .background = attribute >> 4 & 7};
}

void Screen::clear() {
    cells_.fill({' ', attribute_of(colors_)});
    cursor_ = {1, 1};
    terminal_.changed(*this);
}

void Screen::print(std::string_view text) {
    const std::uint8_t attribute = attribute_of(colors_);
    for (char character : text) {
        set_cell(cursor_, {character, attribute});
        // Moves on past column 80 too: five characters printed at column 78 fill 78 to 80 and
        // leave the cursor at 83.
        ++cursor_.column;
    }
    terminal_.changed(*this);
}

void Screen::print(Position at, std::string_view text) {
    locate(at);
    print(text);
}

void Screen::tab(int column) {
    print(blanks(column - cursor_.column));
}

Cell Screen::cell(Position at) const {
    return on_screen(at) ? cells_[index_of(at)] : Cell{};
}

void Screen::set_cell(Position at, Cell cell) {
    if (on_screen(at)) cells_[index_of(at)] = cell;
}

std::string Screen::row_text(int row) const {
    std::string text;
    for (int column = 1; column <= columns; ++column) text += cell({row, column}).character;
    return text;
}

}  // namespace torvanek
