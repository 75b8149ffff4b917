/*
 * Draws the framed tables that list where the fields of a printed form go. `SPSTHEAD` and
 * `SPSTDET` differ in their columns, title and starting row, and describe these in a `Table` that
 * `draw_table` paints from the title down to the bottom border. The rows follow from the title
 * row, so moving it moves every field with it.
 */
#include "library/grids/form_tables.h"

#include <array>

#include "library/common/texts.h"
#include "library/screen/frames.h"
#include "library/screen/screen_text.h"
#include "platform/console/color_names.h"

namespace torvanek {
namespace {

constexpr int name_column = 5;

// Indexed by `FormType`, so the order must be that of the enumeration.
constexpr std::array form_names = {"Statement",
                                   "Invoice",
                                   "Picking Slip",
                                   "Packing Slip",
                                   "Receipt",
                                   "Employee Cheque",
                                   "Vendor",
                                   "Purchase Order Form Setup",
                                   "Employee Deposit Slip"};

// `heading_at` and `value_at` are columns of the screen, not offsets into the cell. They are not
// worked out from `width`, so changing a width means adjusting them here and in the columns to the
// right.
struct NumberColumn {
    int width;
    std::string_view heading;
    int heading_at;
    int value_at;
    // The member of the row to print, which lets one loop draw tables with different columns.
    int FormTableRow::*value;
};

struct Table {
    int title_row;
    std::string title;
    int name_width;
    std::vector<NumberColumn> columns;
};

// The background is the station's own, but the foreground is white whatever its colours are.
void show_bright(Station& station, Position at, std::string_view text) {
    show_in(station, {white, station.shared.color_background}, at, text);
}

void draw_table(Station& station, const Table& table, const std::vector<FormTableRow>& fields) {
    const SHAREDBLOCK& shared = station.shared;
    std::vector<int> widths = {table.name_width};
    for (const NumberColumn& column : table.columns) widths.push_back(column.width);
    int row = table.title_row;
    // Moves down before drawing, so `row` stays on the frame row just painted and `show` can fill
    // it in. The frame has to come first, as it would paint over the text.
    const auto next_row = [&](FramePieces pieces) {
        show_in(station, {shared.color_frame, shared.color_background}, {++row, 1},
                frame_row(pieces, widths));
    };
    const auto show = [&](int column, std::string_view text) { station.screen.print({row, column}, text); };
    const char vertical = shared.box_vertical;

    // Centres the title about column 40: one of 20 characters starts at column 30.
    show_bright(station, {row, nearest_even(40 - length_of(table.title) / 2.0)}, table.title);
    next_row({shared.box_top_left, shared.box_horizontal, shared.box_tee_top, shared.box_top_right});
    next_row({vertical, ' ', vertical, vertical});
    show(name_column, "Field Name");
    for (const NumberColumn& column : table.columns) show(column.heading_at, column.heading);
    next_row({vertical, shared.box_horizontal, vertical, vertical});
    for (const FormTableRow& field : fields) {
        next_row({vertical, ' ', vertical, vertical});
        show(name_column, field.name);
        for (const NumberColumn& column : table.columns) {
            show(column.value_at, FNNUMTEXT(field.*column.value, 3));
        }
    }
    next_row({shared.box_bottom_left, shared.box_horizontal, shared.box_tee_bottom, shared.box_bottom_right});
    // Leaves the cursor below the table, since `SPSTHEAD` places its title relative to the
    // cursor's row.
    station.screen.new_line();
}

}  // namespace

void SPSTHEAD(Station& station, FormType form, std::string_view title,
              const std::vector<FormTableRow>& fields) {
    // The title goes two rows below the cursor, and the top border, headings and rule take three
    // more. With the cursor on row 1 the title is on row 3 and the first field on row 7.
    draw_table(station,
               {.title_row = station.screen.cursor().row + 2,
                .title = form_names.at(static_cast<std::size_t>(form)) + (" " + std::string(title)),
                .name_width = 28,
                .columns = {{14, "Line #", 35, 36, &FormTableRow::line},
                            {14, "Column #", 50, 52, &FormTableRow::column},
                            {18, "Max. Print Length", 62, 68, &FormTableRow::max_length}}},
               fields);
}

void SPSTDET(Station& station, FormType form, std::string_view title,
             const std::vector<FormTableRow>& fields) {
    const bool statement = form == FormType::statement;
    clear_screen(station);
    // This heading takes row 1, so the statement's table starts a row lower and its first field is
    // on row 7, not 6. It must follow the clearing of the screen.
    if (statement) show_bright(station, {1, 25}, "Statement Form Initialization");
    draw_table(station,
               {.title_row = statement ? 3 : 2,
                .title = std::string(title),
                .name_width = 33,
                .columns = {{19, "Column #", 40, 40, &FormTableRow::column},
                            {23, "Max. Print Length", 60, 60, &FormTableRow::max_length}}},
               fields);
}

}  // namespace torvanek
