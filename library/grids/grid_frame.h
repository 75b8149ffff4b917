#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "library/station.h"

namespace torvanek {

struct GridColumn {
    std::string title;
    int width = 0;
};

/// Labels spread along one row, each with room for a value behind its text.
struct HeadingLine {
    int row = 1;
    std::vector<std::string> headings;
};

struct GridFrame {
    int top_row = 2;
    int body_rows = 0;
    HeadingLine heading_line;
    std::vector<GridColumn> columns;
};

/// Draws a centred, boxed grid with empty rows, the first of them three rows under the top. Returns the
/// column at which each heading's value goes.
std::vector<int> SPGDBODY(Station& station, const GridFrame& grid);

struct LabelBox {
    int top_row = 2;
    int label_width = 0;
    HeadingLine heading_line;
    std::vector<std::string> labels;
};

/// Draws a full-width box of labels, each with room for a value. Returns as `SPGDBODY` does.
std::vector<int> SPGDHALF(Station& station, const LabelBox& box);

/// Writes a value into a heading line on row 1, at a column that `SPGDBODY` or `SPGDHALF` returned.
void show_heading_value(Station& station, int column, std::string_view value);
void show_page_number(Station& station, int column, int page);

/// The question that closes a full-screen grid, on row 24.
bool entries_are_correct(Station& station);

}  // namespace torvanek
