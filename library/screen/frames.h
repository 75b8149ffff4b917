#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "library/screen/screen_memory.h"
#include "library/station.h"

namespace torvanek {

/// The characters of one row of a frame.
struct FramePieces {
    char left;
    char fill;
    char joint;
    char right;
};

/// One row of a frame whose columns have these widths.
std::string frame_row(FramePieces pieces, const std::vector<int>& widths);

/// The light shade of a window's shadow.
constexpr char shadow = '\xB0';

/// Shades the column right of `frame` and the row under it, both starting one cell in.
void draw_shadow(Screen& screen, Rectangle frame, Colors colors);

/// A frame from column 1 to 79 that leaves its inside as it is.
void SPBORDER(Station& station, int top_row, int inner_rows);

/// Clears the screen and draws a selection screen, the first prompt on row 3 and at most 20 of them. An
/// empty prompt leaves an empty row. Returns the column of each answer, 0 for an empty prompt.
std::vector<int> SPSPEC(Station& station, std::string_view title, const std::vector<std::string>& prompts);

}  // namespace torvanek
