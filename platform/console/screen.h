#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/console/terminal.h"

namespace torvanek {

/// Rows and columns count from 1.
struct Position {
    int row = 0;
    int column = 0;

    bool operator==(const Position&) const = default;
};

/// In PC order: 1 blue, 4 red, 7 grey. Foregrounds 16 to 31 blink; backgrounds 8 to 15 are 0 to 7.
struct Colors {
    int foreground = 7;
    int background = 0;

    bool operator==(const Colors&) const = default;
};

struct Cell {
    char character = ' ';
    /// Foreground in the low four bits, background in the next three, blinking in the highest.
    std::uint8_t attribute = 7;

    bool operator==(const Cell&) const = default;
};

std::uint8_t attribute_of(Colors colors);
Colors colors_of(std::uint8_t attribute);

/// The 80 by 25 text screen, in memory. What is written outside it is dropped; nothing wraps or scrolls.
class Screen {
public:
    static constexpr int rows = 25;
    static constexpr int columns = 80;

    explicit Screen(Terminal& terminal) : terminal_(terminal) {}

    /// The colours of what is printed from now on.
    void color(int foreground) { colors_.foreground = foreground; }
    void color(Colors colors) { colors_ = colors; }
    Colors colors() const { return colors_; }

    void locate(Position at) { cursor_ = at; }
    Position cursor() const { return cursor_; }
    void show_cursor(bool visible) { cursor_visible_ = visible; }
    bool cursor_visible() const { return cursor_visible_; }

    /// Blanks every cell in the current colours and puts the cursor at the top left.
    void clear();

    /// Prints at the cursor and leaves it behind the text. Every byte is a glyph, control codes too.
    void print(std::string_view text);
    void print(char character) { print({&character, 1}); }
    void print(Position at, std::string_view text);
    void print(Position at, char character) { print(at, {&character, 1}); }

    /// Prints blanks up to `column`; nothing when the cursor is there already or past it.
    void tab(int column);
    void new_line() { cursor_ = {cursor_.row + 1, 1}; }

    Cell cell(Position at) const;
    void set_cell(Position at, Cell cell);

    /// The 80 characters of a row.
    std::string row_text(int row) const;

    void bell() { terminal_.bell(); }

    /// Shows the screen at once. Only needed before long work that neither prints nor reads a key.
    void refresh() const { terminal_.show(*this); }

    bool has_color() const { return terminal_.has_color(); }

private:
    Terminal& terminal_;
    std::array<Cell, rows * columns> cells_{};
    Colors colors_;
    Position cursor_{1, 1};
    bool cursor_visible_ = false;
};

}  // namespace torvanek
