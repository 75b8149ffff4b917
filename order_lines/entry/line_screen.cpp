/*
 * Draws the line entry screen and writes into fixed places on it: the grid of lines, the messages
 * and totals under it, and the item box at the bottom. SPOELN04 lays out the empty screen and has
 * to run first, because the other functions fill cells without drawing frames. No order data is
 * kept here; what is shown comes from the caller's order, line, footer or item. Messages and
 * totals share rows 18 to 20, and the box's lower edge shares row 24 with status texts.
 */
#include "order_lines/entry/line_screen.h"

#include <array>

#include "library/common/rounding.h"
#include "library/common/texts.h"
#include "library/grids/grid_frame.h"
#include "library/screen/frames.h"
#include "library/screen/messages.h"
#include "library/screen/screen_text.h"

namespace torvanek::order_lines {
namespace {

// Messages own columns 1 to 51 and the totals start at column 52, so a message can be wiped
// without touching them.
constexpr int message_width = 51;
constexpr int name_width = 30;
constexpr int item_box_row = 21;
constexpr int item_row = 23;

constexpr GridCell code_cell = {.column = 3, .length = 12};
constexpr GridCell unit_cell = {.column = 18, .length = 3};
constexpr GridCell on_hand_cell = {24, 7, CellKind::single_number, "#######"};
constexpr GridCell committed_cell = {34, 7, CellKind::single_number, "#######"};
constexpr GridCell backordered_cell = {44, 7, CellKind::single_number, "#######"};
constexpr GridCell on_order_cell = {54, 7, CellKind::single_number, "#######"};
constexpr GridCell substitute_cell = {.column = 65, .length = 12};

// The heading texts set the column widths, so changing the length of one shifts the box away from
// the fixed item cells above. The first heading is 14 wide and starts at column 2, which puts the
// next at 2 + 14 + 1 = 17 and the unit cell inside it at 18.
void draw_item_box(Station& station) {
    constexpr std::array<std::string_view, 7> headings = {
        " Product Code ", " U/M ", " On Hand ", " Commit. ", "Back Ord.", " On Ord. ", "  Substitute By "};
    std::vector<int> widths;
    widths.reserve(std::size(headings));
    for (const std::string_view heading : headings) widths.push_back(length_of(heading));

    const SHAREDBLOCK& shared = station.shared;
    const FramePieces top = {shared.box_top_left, shared.box_horizontal, shared.joint_tee_top,
                             shared.box_top_right};
    const FramePieces inside = {shared.box_vertical, ' ', shared.line_vertical, shared.box_vertical};
    const FramePieces bottom = {shared.box_bottom_left, shared.box_horizontal, shared.joint_tee_bottom,
                                shared.box_bottom_right};
    int row = item_box_row;
    // Four rows from 21: the top edge, headings, values and the bottom edge, which lands on
    // `status_row`.
    for (const FramePieces& pieces : {top, inside, inside, bottom}) {
        show_in(station, {shared.color_frame, shared.color_background}, {row++, 1},
                frame_row(pieces, widths));
    }
    Position at = {item_box_row + 1, 2};
    for (const std::string_view heading : headings) {
        show_in(station, window_colors(shared), at, heading);
        at.column += length_of(heading) + 1;
    }
}

// The order of the tests matters: a line with a quantity, no price and a 100 percent discount
// reads "Included", not "N/C". Both words are padded to ten characters to end where the amounts in
// the extension cell end.
std::string extension_text(const DocumentLine& line, bool credit_note) {
    if (line.is_comment()) return "";
    if (line.ordered_qty + line.shipped_qty > 0 && line.unit_price == 0) return "  Included";
    if (line.discount_percent == 100) return "       N/C";
    return cell_text(extension_cell, shown_extension(line, credit_note));
}

// The title is separate from the item so that the code cell can also name a kind of line. It has
// room for 12 characters, which "Comment line" fills exactly.
void fill_item_box(Station& station, std::string_view title, const Item& item) {
    show_cell(station, code_cell, item_row, title);
    show_cell(station, unit_cell, item_row, item.unit_of_measure.view());
    show_cell(station, on_hand_cell, item_row, item.on_hand());
    show_cell(station, committed_cell, item_row, item.committed_qty);
    show_cell(station, backordered_cell, item_row, item.backordered_qty);
    show_cell(station, on_order_cell, item_row, item.on_order_qty);
    show_cell(station, substitute_cell, item_row, item.substitute_item.view());
}

}  // namespace

int SPOELN04(const OrderInHand& order) {
    Station& station = order.station;
    const bool credit = order.credit_note;
    clear_screen(station);
    // The column widths must agree with the grid cells in the header: each cell starts one border
    // column after the one before ends, as in 2 + 35 + 1 = 38 for the ordered quantity. The blanks
    // in the headings keep room for the values written into them below.
    const std::vector<int> places =
        SPGDBODY(station, {.body_rows = line_pages.lines,
                           .heading_line = {.headings = {credit ? "Credit Note       " : "Order       ",
                                                         blanks(name_width), "Page   "}},
                           .columns = {{"Description", description_cell.length},
                                       {credit ? "Credit" : "Order", ordered_cell.length},
                                       {credit ? "Return" : "Ship", shipped_cell.length},
                                       {"Price", price_cell.length},
                                       {"Disc.", discount_cell.length},
                                       {"Extension", extension_cell.length}}});
    show_heading_value(station, places[0], order.header().number());
    show_heading_value(station, places[1], order.header().ship_to_name.view());
    draw_item_box(station);
    // The page number changes while the clerk turns pages, so its place goes back to the caller
    // instead of being filled here.
    return places[2];
}

void show_line(const OrderInHand& order, int row, const DocumentLine& line) {
    Station& station = order.station;
    show_cell(station, description_cell, row, line.description.view());
    show_cell(station, ordered_cell, row, line.ordered_qty);
    show_cell(station, shipped_cell, row, line.shipped_qty);
    show_cell(station, price_cell, row, line.unit_price);
    show_cell(station, discount_cell, row, line.discount_percent);
    show_cell(station, extension_cell, row, extension_text(line, order.credit_note));
}

void SPOELN08(Station& station, const Footer& footer) {
    // The label is padded to 69 - 52 = 17 characters, so the amount starts at column 69, right
    // under the extensions of the grid.
    const auto show = [&](int row, std::string_view label, double amount) {
        constexpr int label_column = message_width + 1;
        const std::string text =
            FNPADRIGHT(label, extension_cell.column - label_column) + picture("#######.##", amount);
        show_in(station, normal_colors(station.shared), {row, label_column}, text);
        station.screen.tab(Screen::columns + 1);
    };
    // The city tax is `tax2` and the state tax `tax1`, so the rows run against the numbering.
    show(first_message_row, "City tax ", footer.tax2);
    show(second_message_row, "State tax", footer.tax1);
    show(third_message_row, "Total", footer.total);
}

// A line whose item is no longer on file also has no item here, and so it reads "Non stock" like a
// true non-stock line. The other cells then show the values of an empty item.
void show_item(Station& station, const ItemLine& sold) {
    if (sold.item) return fill_item_box(station, sold.item->item_code, *sold.item);
    fill_item_box(station, sold.line.is_comment() ? "Comment line" : "Non stock", {});
}

void blank_item(Station& station) {
    fill_item_box(station, "", {});
}

// Blanks from column 1 but prints from column 3, which leaves 49 characters before a text runs
// into the totals.
void say(Station& station, int row, std::string_view text) {
    show_in(station, normal_colors(station.shared), {row, 1}, blanks(message_width));
    station.screen.print({row, message_column}, text);
}

void blank_messages(Station& station) {
    for (int row = first_message_row; row <= third_message_row; ++row) say(station, row, "");
}

void wait_until_read(Station& station, int row) {
    say(station, row, "Press <space>. ");
    wait_for_space(station);
    blank_messages(station);
}

void warn(Station& station, std::string_view text) {
    say(station, first_message_row, text);
    wait_for_space(station);
    say(station, first_message_row, "");
}

// Unlike `blank_messages`, this also wipes the totals and the item box, which must be drawn again
// if they are still wanted.
void blank_lower_rows(Station& station) {
    for (int row = first_message_row; row <= status_row; ++row) blank_row(station, row);
}

NumberEntry ask_number(Station& station, int row, std::string_view question, const GridCell& cell,
                       double offered) {
    say(station, row, question);
    // Four decimals is the precision that the price rules count in, so 12.34567 comes back as
    // 12.3457. The key that ended the entry is passed on unchanged.
    const auto [value, key] = edit_number(station, cell, row, offered);
    return {FNROUND(value, 4), key};
}

}  // namespace torvanek::order_lines
