/*
 * Draws the fixed part of the header screen: a row of headings, two address boxes side by side,
 * and under them three joined grids that end on row 18. Column widths are taken from the heading
 * texts, so frames, rules and headings line up as long as they are given the same list. Line
 * characters and colours come from the station's shared block, which also tells whether a credit
 * note is being entered. Yes/no questions go on the prompt row just below the grids.
 */
#include "order_header/header_screen.h"

#include "library/screen/messages.h"
#include "library/screen/screen_text.h"
#include "platform/console/color_names.h"

namespace torvanek::order_header {
namespace {

using Headings = std::vector<std::string_view>;

Colors frame_colors(const SHAREDBLOCK& shared) {
    return {shared.color_frame, shared.color_background};
}

std::vector<int> widths_of(const Headings& headings) {
    std::vector<int> widths;
    for (const std::string_view heading : headings) widths.push_back(length_of(heading));
    return widths;
}

// The pieces stand in the order left end, filling, divider between columns, right end. The two
// functions below keep the same order.
FramePieces top_line(const SHAREDBLOCK& shared) {
    return {shared.line_top_left, shared.line_horizontal, shared.line_tee_top, shared.line_top_right};
}

FramePieces sides(const SHAREDBLOCK& shared) {
    return {shared.line_vertical, ' ', shared.line_vertical, shared.line_vertical};
}

FramePieces bottom_line(const SHAREDBLOCK& shared) {
    return {shared.line_bottom_left, shared.line_horizontal, shared.line_tee_bottom,
            shared.line_bottom_right};
}

void draw_top_row(Station& station) {
    constexpr int date_heading_end = 69;
    const bool credit_note = station.shared.credit_note_mode();
    const auto show = [&](int column, std::string_view heading) {
        show_in(station, {white, station.shared.color_background}, {1, column}, heading);
    };
    const std::string_view date = credit_note ? "Credit Date:" : "Order Date";
    show(2, credit_note ? "Credit Note" : "Order Number");
    show(25, "Division");
    show(40, "Profit Center");
    // The heading is placed by its end, so both wordings finish at column 69: "Credit Date:" has
    // 12 characters and starts at 70 - 12 = 58, "Order Date" has 10 and starts at 60.
    show(date_heading_end + 1 - length_of(date), date);
}

// A box is 37 columns wide inside and 39 with its sides, so the boxes at columns 1 and 41 reach to
// 39 and 79. Rows 4 to 8 stay free for the address.
void draw_address_box(Station& station, int column, std::string_view heading) {
    constexpr int top = 3, bottom = 9, inner_width = 37;
    const SHAREDBLOCK& shared = station.shared;
    for (int row = top; row <= bottom; ++row) {
        const FramePieces pieces = row == top     ? top_line(shared)
                                   : row < bottom ? sides(shared)
                                                  : bottom_line(shared);
        show_in(station, frame_colors(shared), {row, column}, frame_row(pieces, {inner_width}));
    }
    show_in(station, window_colors(shared), {top, column + 2}, heading);
    // Printed where the heading ended, so the heading's length decides where the brackets stand.
    // In the left box the heading fills columns 3 to 11 and the six blanks between the brackets
    // lie at 14 to 19.
    show_in(station, frame_colors(shared), station.screen.cursor(), " [      ] ");
}

/// The line that closes one grid and opens the next.
void draw_rule(Station& station, int row, const Headings& above, const Headings& below) {
    const SHAREDBLOCK& shared = station.shared;
    draw_frame_row(
        station, row,
        {shared.line_tee_left, shared.line_horizontal, shared.line_tee_bottom, shared.line_tee_right}, above);
    // The rule already has the dividers of the grid above; those of the grid below are printed
    // over it. The first terms heading is 12 wide, so its tee goes to column 1 + 12 + 1 = 14. The
    // last heading needs none, as the right edge is there.
    int column = 1;
    for (std::size_t i = 0; i + 1 < below.size(); ++i) {
        column += length_of(below[i]) + 1;
        show_in(station, frame_colors(shared), {row, column}, {&shared.line_tee_top, 1});
    }
}

void draw_grid_rows(Station& station, int heading_row, const Headings& headings) {
    draw_frame_row(station, heading_row, sides(station.shared), headings);
    draw_frame_row(station, heading_row + 1, sides(station.shared), headings);
    // Headings come last because the frame row fills its cells with blanks and would wipe them
    // out.
    show_headings(station, heading_row, headings);
}

// Each text is 17 characters wide, since the grid takes its column widths from them; another
// length would move the right edge.
std::pair<std::string_view, std::string_view> tax_headings(std::string_view country_code) {
    if (country_code == "U") return {" State Sales Tax ", "  City Sales Tax "};
    if (country_code == "B") return {"  City Sales Tax ", "      V A T      "};
    return {" Prov. Sales Tax ", "      G S T      "};
}

void draw_grids(Station& station) {
    const SHAREDBLOCK& shared = station.shared;
    // The blank headings are views into this string, so it has to live as long as the lists below.
    const std::string room = blanks(screen_width);
    const auto empty = [&](int width) { return std::string_view(room).substr(0, width); };
    // In credit-note mode the heading gives way to as many blanks, which keeps the columns in
    // place.
    const auto on_orders = [&](std::string_view heading) {
        return shared.credit_note_mode() ? empty(length_of(heading)) : heading;
    };
    const auto [tax1, tax2] = tax_headings(shared.country_code);
    const Headings taxes = {"PO No. ", on_orders(" PO Date "), on_orders("Ship Date"), tax1,
                            tax2,      "   Currency  "};
    const Headings terms = {on_orders("   Terms    "), "  Sales Representative   ",
                            on_orders("        S h i p   V i a       "), on_orders("Deliver")};
    const Headings comment = {" Comment ", empty(67)};

    draw_frame_row(station, 10, top_line(shared), taxes);
    draw_grid_rows(station, 11, taxes);
    // The tax columns end at 46 and 64, just before the dividers at 47 and 65.
    for (const int column : {46, 64}) station.screen.print({12, column}, '%');
    draw_rule(station, 13, taxes, terms);
    draw_grid_rows(station, 14, terms);
    draw_rule(station, 16, terms, comment);
    draw_frame_row(station, 17, sides(shared), comment);
    show_headings(station, 17, {comment.front()});
    draw_frame_row(station, 18, bottom_line(shared), comment);
}

}  // namespace

Colors blinking_colors(const SHAREDBLOCK& shared) {
    constexpr int blinking = 16;
    return {grey + blinking, shared.color_background};
}

void draw_header_screen(Station& station) {
    clear_screen(station);
    draw_top_row(station);
    draw_address_box(station, 1, " Ship To ");
    draw_address_box(station, 41, " Bill To ");
    draw_grids(station);
}

void draw_frame_row(Station& station, int row, FramePieces pieces, const Headings& headings) {
    show_in(station, frame_colors(station.shared), {row, 1}, frame_row(pieces, widths_of(headings)));
}

void show_headings(Station& station, int row, const Headings& headings) {
    // Column 1 is the left edge, and one more column is skipped after each heading for its
    // divider.
    int column = 2;
    for (const std::string_view heading : headings) {
        show_in(station, window_colors(station.shared), {row, column}, heading);
        column += length_of(heading) + 1;
    }
}

bool confirm(Station& station, std::string_view question) {
    return SPYESNO(station, question, {.row = prompt_row});
}

}  // namespace torvanek::order_header
