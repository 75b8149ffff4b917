#include "library/grids/serial_window.h"

#include <algorithm>

#include "library/common/texts.h"
#include "library/screen/frames.h"
#include "library/screen/screen_text.h"
#include "platform/console/color_names.h"

namespace torvanek {
namespace {

Position corner_of(const SerialGrid& grid) {
    const int height = 2 * grid.visible_rows + 4;
    const int width = (grid.visible_columns + 1) * (grid.cell_width + 1) + 2;
    auto [top, left] = grid.at;
    if (top < 1 || top > 23 - height) top = 24 - height;
    if (left == 1) left = 2;
    if (left < 1 || left > screen_width - width) left = screen_width - width;
    return {std::max(top, 1), std::max(left, 1)};
}

/// The rows, or columns, to hide so that `index` is among the `visible` ones. Titles are always in view.
int scrolled(int hidden, int index, int visible) {
    return index == 0 ? hidden : std::clamp(hidden, index - visible, index - 1);
}

}  // namespace

SerialWindow::SerialWindow(Station& station, const SerialGrid& grid)
    : station_(station), grid_(grid), covered_(station.screen, whole_screen), corner_(corner_of(grid)) {
    draw_frame();
}

void SerialWindow::draw_frame() {
    const SHAREDBLOCK& shared = station_.shared;
    const std::vector<int> widths(grid_.visible_columns + 1, grid_.cell_width);
    int row = corner_.row;
    const auto draw = [&](FramePieces pieces) {
        show_in(station_, {brown, shared.color_input}, {row++, corner_.column}, frame_row(pieces, widths));
    };
    draw({shared.box_top_left, shared.box_horizontal, shared.joint_tee_top, shared.box_top_right});
    for (int visible = 0; visible <= grid_.visible_rows; ++visible) {
        if (visible > 0) {
            draw({shared.joint_tee_left, shared.line_horizontal, shared.line_cross, shared.joint_tee_right});
        }
        draw({shared.box_vertical, ' ', shared.line_vertical, shared.box_vertical});
    }
    draw({shared.box_bottom_left, shared.box_horizontal, shared.joint_tee_bottom, shared.box_bottom_right});
    const int right_column = place_of(0, grid_.visible_columns).column + grid_.cell_width;
    draw_shadow(station_.screen, {corner_, {row - 1, right_column}}, {brown, shared.color_window_fore});
}

Position SerialWindow::show(const SerialTable& table, TableCell current) {
    const SHAREDBLOCK& shared = station_.shared;
    hidden_ = {scrolled(hidden_.row, current.row, grid_.visible_rows),
               scrolled(hidden_.column, current.column, grid_.visible_columns)};
    for (int row = 0; row <= grid_.visible_rows; ++row) {
        for (int column = 0; column <= grid_.visible_columns; ++column) {
            const TableCell cell{row > 0 ? hidden_.row + row : 0, column > 0 ? hidden_.column + column : 0};
            const Colors colors = is_data(cell) ? Colors{shared.color_border, shared.color_input}
                                                : Colors{red, shared.color_window_back};
            show_in(station_, colors, place_of(row, column), text_of(table, cell));
        }
    }
    return place_of(std::max(current.row - hidden_.row, 0), std::max(current.column - hidden_.column, 0));
}

std::string SerialWindow::text_of(const SerialTable& table, TableCell cell) const {
    if (!is_data(cell) || !grid_.numeric) return FNPADRIGHT(table.text(cell), grid_.cell_width);
    const std::string number = trim(table.text(cell));
    return FNPADLEFT(number == "0" ? "" : number, grid_.cell_width);
}

Position SerialWindow::place_of(int visible_row, int visible_column) const {
    return {corner_.row + 1 + 2 * visible_row, corner_.column + 1 + visible_column * (grid_.cell_width + 1)};
}

}  // namespace torvanek
