#pragma once

#include <vector>

#include "platform/console/screen.h"

namespace torvanek {

/// Both corners are inside.
struct Rectangle {
    Position top_left;
    Position bottom_right;
};

constexpr Rectangle whole_screen = {{1, 1}, {Screen::rows, Screen::columns}};

constexpr Rectangle whole_row(int row) {
    return {{row, 1}, {row, Screen::columns}};
}

/// The cells of a rectangle, row by row.
struct ScreenBuffer {
    int width = 0;
    std::vector<Cell> cells;
};

/// The segment at which a PC keeps this kind of display, and a cell's offset in it (counting from 0).
int ASMVIDSEG(const Screen& screen);
int ASMCELLOFS(int row, int column);

/// These clip to the screen.
ScreenBuffer ASMSAVERECT(const Screen& screen, Rectangle area);
void ASMRESTRECT(Screen& screen, Position at, const ScreenBuffer& buffer);
void ASMFILLATTR(Screen& screen, Rectangle area, std::uint8_t attribute);

/// These do nothing for a rectangle, or a corner, that is not on the screen.
void SPGETBKG(const Screen& screen, Rectangle area, ScreenBuffer& buffer);
void SPPUTBKG(Screen& screen, Position at, const ScreenBuffer& buffer);

/// For a pop-up: when this object goes, the cells of the area (as far as it is on the screen), the colours
/// and the cursor are as they were.
class SavedScreen {
public:
    SavedScreen(Screen& screen, Rectangle area);
    ~SavedScreen();

    SavedScreen(const SavedScreen&) = delete;
    SavedScreen& operator=(const SavedScreen&) = delete;

private:
    Screen& screen_;
    Position top_left_;
    ScreenBuffer buffer_;
    Colors colors_;
    Position cursor_;
    bool cursor_visible_;
};

}  // namespace torvanek
