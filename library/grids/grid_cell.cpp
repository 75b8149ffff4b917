/*
 * Edits and paints single grid cells as their `GridCell` describes them. Numbers take two forms:
 * editing offers the plain text with its decimals, while display goes through `cell_text`, which
 * may blank the value or apply a picture. Both painting functions end in the text one, which pads
 * to the cell's width.
 */
#include "library/grids/grid_cell.h"

#include "library/common/rounding.h"
#include "library/common/texts.h"
#include "library/screen/screen_text.h"

namespace torvanek {
namespace {

int width_of(const GridCell& cell) {
    return cell.shown > 0 ? cell.shown : cell.length;
}

bool is_single(const GridCell& cell) {
    return cell.kind == CellKind::single_number;
}

std::string plain_text(const GridCell& cell, double value, int width) {
    return trim(is_single(cell) ? FNSGLTEXT(static_cast<float>(value), width) : FNDBLTEXT(value, width));
}

}  // namespace

Entry edit_text(Station& station, const GridCell& cell, int row, std::string_view text) {
    return SPINPUT(station,
                   {.at = {row, cell.column},
                    .length = cell.length,
                    .upper = cell.upper,
                    .numeric = cell.kind != CellKind::text,
                    .exits = cell.exits,
                    .shown = width_of(cell)},
                   text);
}

// Only the result is rounded to the kind's decimals, and `as_typed` skips that. The number is
// offered at the full `length`, even when the cell shows fewer columns.
NumberEntry edit_number(Station& station, const GridCell& cell, int row, double value) {
    const auto [text, key] = edit_text(station, cell, row, plain_text(cell, value, cell.length));
    const double typed = value_of(text);
    return {cell.as_typed ? typed : FNROUND(typed, is_single(cell) ? 4 : 5), key};
}

std::string cell_text(const GridCell& cell, double value) {
    const int width = width_of(cell);
    const double rounded = FNROUND(value, 4);
    // With `zero_decimals` at 2, 0.004 is blank, though it would not be at 4.
    if (FNROUND(value, cell.zero_decimals) == 0 && !cell.shows_zero) return blanks(width);

    std::string text;
    // With `all_decimals`, 1.2345 differs from 1.23 and is shown as its own text, while 1.5 keeps
    // the picture.
    if (cell.picture.empty() || (cell.all_decimals && rounded != FNROUND(value, 2))) {
        text = plain_text(cell, rounded, width);
    } else {
        text =
            is_single(cell) ? picture(cell.picture, static_cast<float>(value)) : picture(cell.picture, value);
    }
    // A number that is too wide loses its last digits, never its first.
    return FNPADLEFT(left(text, width), width);
}

// The padding wipes what a longer earlier text left in the cell.
void show_cell(Station& station, const GridCell& cell, int row, std::string_view text) {
    show_in(station, normal_colors(station.shared), {row, cell.column}, FNPADRIGHT(text, width_of(cell)));
}

void show_cell(Station& station, const GridCell& cell, int row, double value) {
    show_cell(station, cell, row, cell_text(cell, value));
}

}  // namespace torvanek
