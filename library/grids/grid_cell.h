#pragma once

#include <string>
#include <string_view>

#include "library/screen/field_editor.h"

namespace torvanek {

enum class CellKind {
    text,
    /// Offered and kept to 4 decimals.
    single_number,
    /// Offered and kept to 5 decimals.
    double_number,
};

/// How one column of a grid is edited and shown. A program describes its grid by a table of these.
struct GridCell {
    int column = 0;
    int length = 0;
    CellKind kind = CellKind::text;
    /// How a number is shown; without one it is its own text, right-justified.
    std::string_view picture;
    bool upper = false;
    Exits exits = Exits::none;
    /// The columns that the cell occupies; 0 means `length`.
    int shown = 0;
    /// For prices: a number of more than two decimals is shown with up to four, in place of the picture.
    bool all_decimals = false;
    bool shows_zero = false;
    /// A number is kept as typed, not rounded as its kind is offered.
    bool as_typed = false;
    /// A number that is 0 to this many decimals is 0, and is shown blank unless the cell shows it.
    int zero_decimals = 4;
};

struct NumberEntry {
    double value = 0;
    Key key = key_enter;
};

/// `row` is a row of the screen. The text comes back as typed, the number rounded as its kind is kept
/// unless the cell keeps it as typed.
Entry edit_text(Station& station, const GridCell& cell, int row, std::string_view text);
NumberEntry edit_number(Station& station, const GridCell& cell, int row, double value);

/// Exactly as wide as the cell. 0 is blank, unless the cell shows it.
std::string cell_text(const GridCell& cell, double value);

/// Paints the cell, padded to its width.
void show_cell(Station& station, const GridCell& cell, int row, std::string_view text);
void show_cell(Station& station, const GridCell& cell, int row, double value);

}  // namespace torvanek
