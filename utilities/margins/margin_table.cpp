/*
 * Draws the margin table and takes new figures in it. draw_margin_table clears the screen and lays
 * out headings and frame, show_margin_document fills in the customer and number and blanks the
 * figures, and edit_margin_figures shows the current figures and lets the user pass through the
 * new ones beneath. figure_columns ties the columns to the members of MarginFigures, so showing,
 * blanking and editing run over the same list.
 */
#include "utilities/margins/margin_table.h"

#include <array>
#include <vector>

#include "library/common/texts.h"
#include "library/grids/grid_cell.h"
#include "library/screen/frames.h"
#include "library/screen/screen_text.h"
#include "library/windows/selection_screen.h"
#include "platform/number_text.h"
#include "platform/text.h"

namespace torvanek::utilities {
namespace {

// The rows around these, 2, 4, 6 and 8, hold the frame's horizontal lines.
constexpr int heading_row = 3;
constexpr int current_row = 5;
constexpr int new_row = 7;
constexpr int code_width = 6;
constexpr int figure_width = 9;

struct FigureColumn {
    double MarginFigures::*figure;
    GridCell cell;
};

constexpr GridCell figure_cell(int column, CellKind kind) {
    return {.column = column,
            .length = figure_width,
            .kind = kind,
            .picture = "######.##",
            .exits = Exits::fields,
            .shows_zero = true};
}

// Columns are 12 apart: a heading of 11 characters and one for the divider. The nine-character
// cells start one column inside, so cost at 21 lies under a heading that begins at 20.
constexpr std::array<FigureColumn, 5> figure_columns = {{
    {&MarginFigures::cost, figure_cell(21, CellKind::double_number)},
    {&MarginFigures::commission, figure_cell(33, CellKind::double_number)},
    {&MarginFigures::tax1, figure_cell(45, CellKind::single_number)},
    {&MarginFigures::tax2, figure_cell(57, CellKind::single_number)},
    {&MarginFigures::sales, figure_cell(69, CellKind::double_number)},
}};

/// Each is as wide as its column.
std::vector<std::string> headings(std::string_view country) {
    // Their lengths become the frame widths, so each variant of a tax heading has to stay 11
    // characters long.
    return {"Customer",
            "  Inv#  ",
            "  C o s t  ",
            " Commission",
            country == "C"   ? "    PST    "
            : country == "B" ? "   City    "
                             : " State Tax ",
            country == "C"   ? "    GST    "
            : country == "B" ? "    VAT    "
                             : " City Tax  ",
            "   Sales   "};
}

void draw_frame(Station& station, const std::vector<int>& widths) {
    const SHAREDBLOCK& shared = station.shared;
    const auto draw = [&](Position at, FramePieces pieces, const std::vector<int>& columns) {
        show_in(station, {shared.color_frame, shared.color_background}, at, frame_row(pieces, columns));
    };
    const char line = shared.line_horizontal;
    const FramePieces cells = {shared.line_vertical, ' ', shared.line_vertical, shared.line_vertical};
    const FramePieces bottom = {shared.line_bottom_left, line, shared.line_tee_bottom,
                                shared.line_bottom_right};

    draw({heading_row - 1, 1}, {shared.line_top_left, line, shared.line_tee_top, shared.line_top_right},
         widths);
    draw({heading_row, 1}, cells, widths);
    draw({heading_row + 1, 1}, {shared.line_tee_left, line, shared.line_cross, shared.line_tee_right},
         widths);
    draw({current_row, 1}, cells, widths);
    draw({current_row + 1, 1}, bottom, widths);

    // The new figures hang under the current ones.
    const int first_column = figure_columns.front().cell.column - 2;
    // The lower box starts at column 21 - 2 = 19, on the divider left of the cost column, and
    // takes the last heading's width for its five columns, which works because they are equally
    // wide.
    const std::vector<int> figure_widths(figure_columns.size(), widths.back());
    // Drawn over the bottom edge of the upper box, so it has to come after it; the crosses join
    // the two boxes.
    draw({new_row - 1, first_column}, {shared.line_cross, line, shared.line_cross, shared.line_tee_right},
         figure_widths);
    draw({new_row, first_column}, cells, figure_widths);
    draw({new_row + 1, first_column}, bottom, figure_widths);
}

/// A figure that is passed over stays as it is, even when the field cannot show all of its digits.
Key edit_figure(Station& station, const GridCell& cell, double& figure) {
    // A tax held as a single turns into a longer number once widened to double, 7.1 into about
    // 7.0999999, so it goes back to float before it is made into text.
    const std::string offered =
        trim(cell.kind == CellKind::single_number ? FNSGLTEXT(static_cast<float>(figure), cell.length)
                                                  : FNDBLTEXT(figure, cell.length));
    const auto [text, key] = edit_text(station, cell, new_row, offered);
    if (text != offered) figure = value_of(text);
    show_cell(station, cell, new_row, figure);
    return key;
}

}  // namespace

void draw_margin_table(Station& station) {
    clear_screen(station);
    station.screen.print({1, 49}, " Adjust Margin Report Figures ");

    const std::vector<std::string> titles = headings(station.shared.country_code);
    std::vector<int> widths;
    widths.reserve(std::size(titles));
    for (const std::string& title : titles) widths.push_back(length_of(title));
    draw_frame(station, widths);

    Position at = {heading_row, 2};
    for (const std::string& title : titles) {
        show_in(station, window_colors(station.shared), at, title);
        at.column += length_of(title) + 1;
    }
}

void show_margin_document(Station& station, std::string_view customer_code, std::string_view number) {
    // Padded to the full width so that a shorter code wipes out the longer one before it.
    station.screen.print({current_row, 3}, FNPADRIGHT(customer_code, code_width));
    station.screen.print({current_row, 12}, FNPADLEFT(number, code_width));
    for (const FigureColumn& column : figure_columns) {
        for (int row : {current_row, new_row}) show_cell(station, column.cell, row, "");
    }
}

std::optional<MarginFigures> edit_margin_figures(Station& station, MarginFigures figures) {
    std::vector<SelectionField> fields;
    for (const FigureColumn& column : figure_columns) {
        show_cell(station, column.cell, current_row, figures.*column.figure);
        // The fields run later, inside pass_fields; they may refer to column because it names an
        // element of a static array, and to figures because that is this call's own copy.
        fields.emplace_back([&](Key) { return edit_figure(station, column.cell, figures.*column.figure); });
    }
    if (!pass_fields(fields)) return {};
    return figures;
}

}  // namespace torvanek::utilities
