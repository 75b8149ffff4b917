#pragma once

#include <array>
#include <optional>
#include <string>

#include "platform/console/display.h"
#include "platform/console/screen.h"

namespace torvanek {

struct WindowSize {
    int rows = Screen::rows;
    int columns = Screen::columns;
};

/// Remembers what a terminal shows, and works out the bytes that make it show a screen. A window of 24 rows
/// leaves out row 25, or row 1 while row 25 is in use. A smaller window is asked to grow.
class Painter {
public:
    explicit Painter(Display display, WindowSize window = {}) : display_(display), window_(window) {}

    /// Everything the first time, then only what has changed.
    std::string paint(const Screen& screen);

    /// Whether the window shows the screen, rather than the request to grow.
    bool window_fits() const;

private:
    std::string start_afresh();
    std::string paint_cell(Position at, Cell cell);
    std::string move_to(Position at);
    std::string show_cursor(bool visible);

    Display display_;
    WindowSize window_;
    bool started_ = false;

    // The state of the terminal, where it is known. Positions are the window's.
    std::array<std::array<std::optional<Cell>, Screen::columns>, Screen::rows> shown_{};
    std::optional<std::uint8_t> pen_;
    Position cursor_;
    bool cursor_visible_ = false;
};

}  // namespace torvanek
