#pragma once

#include <string_view>

#include "library/grids/grid_cell.h"
#include "library/grids/grid_cursor.h"
#include "order_lines/order_in_hand.h"

// The screen of line entry: the grid, under it three rows with messages on the left and the totals on the
// right, and a box that tells about the item.

namespace torvanek::order_lines {

constexpr GridPages line_pages = {
    .top_row = 5, .lines = 12, .overlap = Overlap::first_line, .most_rows = most_lines};

/// The item code is typed in the description's place.
constexpr GridCell description_cell = {.column = 2, .length = 35};
constexpr GridCell ordered_cell = {38, 6, CellKind::single_number};
constexpr GridCell shipped_cell = {45, 6, CellKind::single_number};
constexpr GridCell price_cell = {
    .column = 52, .length = 9, .kind = CellKind::double_number, .picture = "######.##", .all_decimals = true};
constexpr GridCell discount_cell = {62, 6, CellKind::single_number, "###.##"};
constexpr GridCell extension_cell = {69, 10, CellKind::double_number, "#######.##"};

constexpr int first_message_row = 18;
constexpr int second_message_row = 19;
constexpr int third_message_row = 20;
constexpr int message_column = 3;
constexpr int status_row = 24;

/// Clears the screen and draws it empty. Returns the column of the page number.
int SPOELN04(const OrderInHand& order);

void show_line(const OrderInHand& order, int row, const DocumentLine& line);

/// Shows the totals.
void SPOELN08(Station& station, const Footer& footer);

/// Fills the item box from the item, or else with the kind of line.
void show_item(Station& station, const ItemLine& sold);
void blank_item(Station& station);

/// Replaces what a message row said. The totals stay.
void say(Station& station, int row, std::string_view text);
void blank_messages(Station& station);

/// Says "Press <space>. " on the row, waits for it and blanks the messages.
void wait_until_read(Station& station, int row);

/// Says a text that asks for the space bar itself on the first message row, waits and takes it away.
void warn(Station& station, std::string_view text);

/// Takes away all that is under the grid.
void blank_lower_rows(Station& station);

/// A number typed beside its question, which is said on the same row.
NumberEntry ask_number(Station& station, int row, std::string_view question, const GridCell& cell,
                       double offered);

}  // namespace torvanek::order_lines
