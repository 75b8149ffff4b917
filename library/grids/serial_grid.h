#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "library/grids/serial_table.h"
#include "library/station.h"

namespace torvanek {

enum class SerialGridMode {
    /// Data cells only. Enter on the last one ends the editing.
    cells,
    titles_and_cells,
    /// A data cell that is entered comes back blank.
    titles,
};

/// The capacity, with one column, of a plain list of serial numbers. Its titles and cell width are fixed.
constexpr int serial_list_rows = 1024;

struct SerialGrid {
    /// A corner of 0 puts the window at the bottom right.
    Position at;
    int visible_rows = 8;
    int visible_columns = 1;
    int most_rows = serial_list_rows;
    int most_columns = 1;
    int cell_width = 16;
    /// For the data cells. Titles are always typed in capitals.
    bool upper = true;
    bool numeric = true;
    TableCell start = {1, 1};
    SerialGridMode mode = SerialGridMode::cells;
    /// Whether "Is the serial inventory information correct" is asked.
    bool confirm = false;
    /// When above 0, data cells that add up to more are refused with `over_message`.
    double expected_total = 0;
    std::string over_message;
    /// On row 25 while a data cell is edited.
    std::string data_prompt;
    /// Why a data cell may not hold the text typed into it, or nothing when it may. A refused cell beeps,
    /// shows the reason on row 25 and is edited again with what it held.
    std::function<std::optional<std::string>(TableCell cell, std::string_view text)> refusal;
};

/// Edits the table in a scrolling pop-up window. Nothing when the user gives up. Cells are neither padded nor
/// cut to the cell width.
///
/// A table with room for several rows and one column comes back without column titles and sorted by serial
/// number, less the rows before the last that have none. A single row with a quantity of 0 is dropped.
std::optional<SerialTable> SP2DGRID(Station& station, SerialGrid grid, SerialTable table);

}  // namespace torvanek
