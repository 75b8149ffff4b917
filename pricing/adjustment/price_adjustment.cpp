/*
 * Runs the adjustment of quoted prices from the questions to the return. `OEAJ` asks for the
 * selection, draws a table with a single row for prices, and lets `adjust_prices` show each
 * selected row there through a callback as it works. A message then gives the number of changed
 * prices. If the user leaves the selection, no price is touched and control goes straight to
 * `hand_over`.
 */
#include "pricing/adjustment/price_adjustment.h"

#include <cstdlib>

#include "library/common/rounding.h"
#include "library/screen/frames.h"
#include "library/screen/messages.h"
#include "library/screen/screen_text.h"
#include "platform/number_text.h"
#include "pricing/adjustment/adjustment_selection.h"
#include "records/parameters/system_parameters.h"
#include "records/wildcards.h"

namespace torvanek::pricing {
namespace {

constexpr int title_row = 6;
// Two below the titles, because the line between them takes row 7. The frame as a whole covers
// rows 5 to 9.
constexpr int price_row = 8;

void draw_progress_table(Station& station) {
    const SHAREDBLOCK& shared = station.shared;
    const std::vector<std::string_view> titles = {"  Bill  ",       "  Ship  ",     "  Start Item  ",
                                                  "   End Item   ", "  Original  ", "  Adjusted  "};
    std::vector<int> widths;
    widths.reserve(std::size(titles));
    for (const std::string_view title : titles) widths.push_back(length_of(title));
    const FramePieces sides = {shared.box_vertical, ' ', shared.box_vertical, shared.box_vertical};
    const FramePieces rows[] = {
        {shared.box_top_left, shared.box_horizontal, shared.box_tee_top, shared.box_top_right},
        sides,
        {shared.box_tee_left, shared.box_horizontal, shared.box_cross, shared.box_tee_right},
        sides,
        {shared.box_bottom_left, shared.box_horizontal, shared.box_tee_bottom, shared.box_bottom_right}};

    clear_screen(station);
    Position at = {title_row - 1, 3};
    for (const FramePieces& pieces : rows) {
        show_in(station, {shared.color_frame, shared.color_background}, at, frame_row(pieces, widths));
        ++at.row;
    }
    for (const std::string_view title : titles) {
        show_in(station, window_colors(shared), {title_row, at.column + 1}, title);
        // `at.column` stands on the border left of a title: 3, then 3 + 8 + 1 = 12, then 21, 36,
        // 51 and 64. The fixed columns in `show_adjusted` rest on these, so a title of another
        // width means moving them too.
        at.column += length_of(title) + 1;
    }
}

void show_adjusted(Screen& screen, const SpecialPrice& row, double new_price) {
    screen.print({price_row, 5}, row.owner_code);
    // "All" is padded with blanks to cover the code left there by the row shown before.
    screen.print({price_row, 14}, row.ship_to_code == every_ship_to ? "All   " : row.ship_to_code.view());
    screen.print({price_row, 23}, row.from_item);
    screen.print({price_row, 38}, row.to_item);
    screen.print({price_row, 52}, picture("#######.###", FNROUNDCVD(row.special_price, 4)));
    screen.print({price_row, 65}, picture("#######.###", new_price));
}

std::string changed_text(int changed) {
    if (changed == 0) return "No price was changed.";
    return trim(number_text(changed)) + (changed == 1 ? " price was changed." : " prices were changed.");
}

Handover hand_over(Station& station, bool adjusted) {
    SHAREDBLOCK& shared = station.shared;
    // `adjusted` says that a selection was made, not that a price changed: it is true even when
    // the count is 0.
    const bool to_viewer = adjusted && shared.print_to_screen;
    show_progress(station, 24,
                  to_viewer ? "Loading screen report program. Please wait ..."
                            : "Returning to order entry reports menu. Please wait ...");
    station.screen.show_cursor(true);
    shared.printer_type = std::abs(shared.printer_type);
    shared.set_calling_program("OEAJ");
    return {to_viewer ? "SCRP" : "MENU"};
}

}  // namespace
}  // namespace torvanek::pricing

namespace torvanek {

Handover OEAJ(Station& station) {
    show_reading_data(station);
    // Has to come before the questions, since `ask_adjustment` counts the divisions to learn
    // whether there is only one.
    load_division_table(station);
    const auto adjustment = pricing::ask_adjustment(station);
    if (adjustment) {
        pricing::draw_progress_table(station);
        const int changed =
            pricing::adjust_prices(station, *adjustment, [&](const SpecialPrice& row, double new_price) {
                pricing::show_adjusted(station.screen, row, new_price);
            });
        show_message(station, pricing::changed_text(changed));
    }
    return pricing::hand_over(station, adjustment.has_value());
}

}  // namespace torvanek
