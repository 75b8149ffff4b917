/*
 * Copies rectangles of screen cells to buffers and back, and builds on that SavedScreen, which
 * undoes a pop-up. The ASM functions do the cell work; SPGETBKG and SPPUTBKG call them only after
 * checking the corners. Cells are stored row by row, and the restore relies on that order and on
 * the buffer's width.
 */
#include "library/screen/screen_memory.h"

#include <algorithm>

namespace torvanek {
namespace {

bool on_screen(Position at) {
    return at.row >= 1 && at.row <= Screen::rows && at.column >= 1 && at.column <= Screen::columns;
}

template <class Visit>
void for_each_position(Rectangle area, Visit visit) {
    for (int row = area.top_left.row; row <= area.bottom_right.row; ++row) {
        for (int column = area.top_left.column; column <= area.bottom_right.column; ++column) {
            visit(Position{row, column});
        }
    }
}

}  // namespace

int ASMVIDSEG(const Screen& screen) {
    return screen.has_color() ? 0xB800 : 0xB000;
}

int ASMCELLOFS(int row, int column) {
    return 2 * (Screen::columns * row + column);
}

ScreenBuffer ASMSAVERECT(const Screen& screen, Rectangle area) {
    ScreenBuffer buffer{.width = area.bottom_right.column - area.top_left.column + 1};
    for_each_position(area, [&](Position at) { buffer.cells.push_back(screen.cell(at)); });
    return buffer;
}

void ASMRESTRECT(Screen& screen, Position at, const ScreenBuffer& buffer) {
    // With width 3, cell 4 lands one row down and one column right. An empty buffer never reaches
    // the division, so its width may be 0.
    for (int i = 0; i < std::ssize(buffer.cells); ++i) {
        screen.set_cell({at.row + i / buffer.width, at.column + i % buffer.width}, buffer.cells[i]);
    }
}

void ASMFILLATTR(Screen& screen, Rectangle area, std::uint8_t attribute) {
    for_each_position(area, [&](Position at) {
        screen.set_cell(at, {screen.cell(at).character, attribute});
    });
}

void SPGETBKG(const Screen& screen, Rectangle area, ScreenBuffer& buffer) {
    if (on_screen(area.top_left) && on_screen(area.bottom_right)) buffer = ASMSAVERECT(screen, area);
}

void SPPUTBKG(Screen& screen, Position at, const ScreenBuffer& buffer) {
    if (on_screen(at)) ASMRESTRECT(screen, at, buffer);
}

// Keeps the clipped corner, since the restore must start where the saved cells did. An area wholly
// off the screen still has a corner outside after clipping, so buffer_ stays empty and no cells
// are put back.
SavedScreen::SavedScreen(Screen& screen, Rectangle area)
    : screen_(screen),
      top_left_{std::max(area.top_left.row, 1), std::max(area.top_left.column, 1)},
      colors_(screen.colors()),
      cursor_(screen.cursor()),
      cursor_visible_(screen.cursor_visible()) {
    const Position bottom_right = {std::min(area.bottom_right.row, Screen::rows),
                                   std::min(area.bottom_right.column, Screen::columns)};
    SPGETBKG(screen, {top_left_, bottom_right}, buffer_);
}

// Also runs when an exception such as Leave unwinds the stack. Nested objects go in reverse order,
// so the outermost state is restored last.
SavedScreen::~SavedScreen() {
    SPPUTBKG(screen_, top_left_, buffer_);
    screen_.color(colors_);
    screen_.locate(cursor_);
    screen_.show_cursor(cursor_visible_);
}

}  // namespace torvanek
