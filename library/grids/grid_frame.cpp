#include "library/grids/grid_frame.h"

#include <algorithm>

#include "library/common/texts.h"
#include "library/screen/frames.h"
#include "library/screen/messages.h"
#include "library/screen/screen_text.h"

namespace torvanek {
namespace {

constexpr int heading_width = 77;
constexpr int widest_grid = 78;

bool is_place_holder(const std::string& heading) {
    return !heading.empty() && heading.find_first_not_of('+') == std::string::npos;
}

std::vector<int> draw_headings(Station& station, const HeadingLine& line) {
    const int count = static_cast<int>(line.headings.size());
    int room = heading_width;
    for (const std::string& heading : line.headings) room -= length_of(heading) + 2;
    const int gap = count > 1 ? std::max(room / (count - 1), 0) : 0;
    if (count > 1) show_in(station, normal_colors(station.shared), {line.row, 1}, blanks(heading_width));

    std::vector<int> value_columns;
    int column = 2;
    for (const std::string& heading : line.headings) {
        const bool last = &heading == &line.headings.back();
        if (last) column = heading_width - length_of(heading);
        if (last || !is_place_holder(heading)) {
            show_in(station, window_colors(station.shared), {line.row, column}, " " + heading + " ");
        }
        value_columns.push_back(column + length_of(heading.substr(0, heading.find("  "))) + 2);
        column += length_of(heading) + 2 + gap;
    }
    return value_columns;
}

std::string centred_title(const GridColumn& column) {
    const bool is_short = 2 * length_of(column.title) < column.width;
    const std::string title = is_short ? letter_spaced(column.title) : column.title;
    return FNPADRIGHT(blanks(nearest_even((column.width - length_of(title)) / 2.0)) + title, column.width);
}

/// Draws rows of a frame, each under the one before.
class FrameRows {
public:
    FrameRows(Station& station, Position at, std::vector<int> widths)
        : station_(station), at_(at), widths_(std::move(widths)) {}

    void top() {
        draw({shared_.box_top_left, shared_.box_horizontal, shared_.joint_tee_top, shared_.box_top_right});
    }

    void rule() {
        draw({shared_.box_tee_left, shared_.box_horizontal, shared_.joint_cross, shared_.box_tee_right});
    }

    void empty(int count) {
        for (int i = 0; i < count; ++i) {
            draw({shared_.box_vertical, ' ', shared_.line_vertical, shared_.box_vertical});
        }
    }

    void bottom() {
        draw({shared_.box_bottom_left, shared_.box_horizontal, shared_.joint_tee_bottom,
              shared_.box_bottom_right});
    }

private:
    void draw(FramePieces pieces) {
        show_in(station_, {shared_.color_frame, shared_.color_background}, at_, frame_row(pieces, widths_));
        ++at_.row;
    }

    Station& station_;
    const SHAREDBLOCK& shared_ = station_.shared;
    Position at_;
    std::vector<int> widths_;
};

}  // namespace

std::vector<int> SPGDBODY(Station& station, const GridFrame& grid) {
    std::vector<int> value_columns = draw_headings(station, grid.heading_line);
    std::vector<int> widths;
    int total = 0;
    for (const GridColumn& column : grid.columns) {
        widths.push_back(column.width);
        total += column.width + 1;
    }
    const int left_column = nearest_even((widest_grid - std::min(total, widest_grid)) / 2.0 + 1);

    FrameRows frame(station, {grid.top_row, left_column}, widths);
    frame.top();
    frame.empty(1);
    frame.rule();
    frame.empty(grid.body_rows);
    frame.bottom();

    Position title_at{grid.top_row + 1, left_column + 1};
    for (const GridColumn& column : grid.columns) {
        show_in(station, window_colors(station.shared), title_at, centred_title(column));
        title_at.column += column.width + 1;
    }
    return value_columns;
}

std::vector<int> SPGDHALF(Station& station, const LabelBox& box) {
    std::vector<int> value_columns = draw_headings(station, box.heading_line);
    FrameRows frame(station, {box.top_row, 1}, {box.label_width, screen_width - 3 - box.label_width});
    frame.top();
    frame.empty(static_cast<int>(box.labels.size()));
    frame.bottom();

    int row = box.top_row;
    for (const std::string& label : box.labels) {
        show_in(station, normal_colors(station.shared), {++row, 3}, left(label, box.label_width - 1));
    }
    return value_columns;
}

void show_heading_value(Station& station, int column, std::string_view value) {
    show_in(station, window_colors(station.shared), {1, column}, value);
}

void show_page_number(Station& station, int column, int page) {
    show_heading_value(station, column, picture("##", page));
}

bool entries_are_correct(Station& station) {
    blank_row(station, 24);
    return SPYESNO(station, "Are all the entries correct");
}

}  // namespace torvanek
