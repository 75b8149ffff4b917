#pragma once

#include "library/grids/serial_grid.h"
#include "library/screen/screen_memory.h"

namespace torvanek {

inline bool is_data(TableCell cell) {
    return cell.row > 0 && cell.column > 0;
}

/// The window of `SP2DGRID`: the titles, and the part of a table that is scrolled into view. It puts back
/// what it covered when it goes.
class SerialWindow {
public:
    /// Draws the frame, moved to where it fits.
    SerialWindow(Station& station, const SerialGrid& grid);

    /// Scrolls as little as brings the cell into view, shows the table and returns the cell's place.
    Position show(const SerialTable& table, TableCell current);

    void scroll_to_start() { hidden_ = {}; }

private:
    void draw_frame();
    std::string text_of(const SerialTable& table, TableCell cell) const;
    Position place_of(int visible_row, int visible_column) const;

    Station& station_;
    const SerialGrid& grid_;
    const SavedScreen covered_;
    const Position corner_;
    /// The data rows above the window, and the data columns left of it.
    TableCell hidden_;
};

}  // namespace torvanek
