/*
 * Checks the frames, cell texts and cursor moves that the grids are built from. Frames are drawn
 * on the test screen and read back by row and column, with box characters given as bytes. The
 * cursor needs no screen: it turns a row of data into a page and a screen row by the rules in
 * GridPages, which set the lines of a page, how pages overlap and whether the grid may grow.
 */
#include "library/grids/form_tables.h"
#include "library/grids/grid_cell.h"
#include "library/grids/grid_cursor.h"
#include "library/grids/grid_frame.h"
#include "tests/support/test_station.h"

namespace torvanek {
namespace {

using Grid = StationTest;
using testing::ElementsAre;

TEST_F(Grid, FrameIsCentredUnderItsHeadings) {
    const auto columns = SPGDBODY(station, {.body_rows = 2,
                                            .heading_line = {1, {"Qty  Price", "++++++++", "Page  "}},
                                            .columns = {{"Qty", 10}, {"Price", 8}, {"Cost", 6}}});
    EXPECT_THAT(columns, ElementsAre(7, 47, 77));
    // columns[2] is the place right behind "Page  ", where the number goes; the plus signs in the
    // middle heading appear as blanks in row 1.
    show_page_number(station, columns[2], 3);
    EXPECT_EQ(row(1), "  Qty  Price" + std::string(59, ' ') + "Page  3");
    // A heading is spread out when it fits: "Q t y" takes 5 of 10 places, but "Price" would need 9
    // of 8 and stays as it is.
    EXPECT_EQ(text_at({3, 25}, 30), " \xBA  Q t y   \xB3  Price \xB3 Cost \xBA ");
    EXPECT_EQ(text_at({4, 36}, 3), "\xCD\xD8\xCD");
    EXPECT_EQ(text_at({6, 26}, 12), "\xBA          \xB3");
    EXPECT_EQ(text_at({7, 52}, 2), "\xCD\xBC");
}

TEST_F(Grid, LabelBoxSpansTheScreen) {
    // The box has labels but no columns, so no places are returned.
    EXPECT_TRUE(SPGDHALF(station, {.top_row = 6, .label_width = 8, .labels = {"Name", "Town"}}).empty());
    EXPECT_EQ(row(8), "\xBA Town   \xB3" + std::string(68, ' ') + "\xBA");
    EXPECT_EQ(text_at({9, 9}, 3), "\xCD\xCF\xCD");
}

TEST(GridCellText, NumbersFillTheirCell) {
    const GridCell plain{.length = 6, .kind = CellKind::single_number};
    const GridCell amount{.length = 7, .kind = CellKind::double_number, .picture = "####.##"};
    GridCell price = amount;
    price.all_decimals = price.shows_zero = true;
    EXPECT_EQ(cell_text(plain, 2.1F), "   2.1");
    // An amount that rounds to zero leaves the cell blank unless shows_zero is set.
    EXPECT_EQ(cell_text(plain, 0.00004), "      ");
    EXPECT_EQ(cell_text(amount, 1.2351), "   1.24");
    // A number too large for its picture is marked with a percent sign and cut to the cell.
    EXPECT_EQ(cell_text(amount, 123456), "%123456");
    // all_decimals shows decimals beyond the picture, while 1.5 below still fills up to two.
    EXPECT_EQ(cell_text(price, 1.2351), " 1.2351");
    EXPECT_EQ(cell_text(price, 1.5), "   1.50");
    EXPECT_EQ(cell_text(price, 0), "   0.00");
}

TEST_F(Grid, ANumberIsOfferedAndKeptToItsDecimals) {
    const GridCell cell{.column = 5, .length = 9, .kind = CellKind::single_number, .exits = Exits::fields};
    const auto [value, key] =
        play({{"2.5******", "x1236{up}"}}, [&] { return edit_number(station, cell, 4, 2.5); });
    // The x is dropped and the digits go behind the number offered: 2.51236, kept to four
    // decimals, is 2.5124.
    EXPECT_DOUBLE_EQ(value, 2.5124);
    EXPECT_EQ(key, key_up);
}

TEST(GridCursorMoves, FollowThePages) {
    // Pages hold rows 1 to 4, 5 to 8 and 9 to 12. Down from the last of 8 rows opens row 9, but
    // there is no row after 12. Up from row 5 goes to the top of the page before, not to row 4.
    const GridPages plain{.top_row = 5, .lines = 4, .most_rows = 12};
    // Neighbouring pages share a row: 1 to 4, then 4 to 7. Down from row 4 therefore lands on row
    // 5 in the second line, screen row 6, and up from row 5 returns to row 4 at the foot of the
    // first page.
    const GridPages shared{.top_row = 5, .lines = 4, .overlap = Overlap::first_line};
    // This grid does not grow, so down and End stop at the last row, 8, on screen row 6 + 3 = 9.
    const GridPages fixed{.top_row = 6, .lines = 4, .overlap = Overlap::line_above, .grows = false};
    const struct {
        GridPages pages;
        int count, from;
        Key key;
        int row, screen_row;
    } cases[] = {
        {plain, 8, 1, key_up, 1, 5},        {plain, 8, 5, key_up, 1, 5},
        {plain, 8, 6, key_up, 5, 5},        {plain, 8, 8, key_down, 9, 5},
        {plain, 8, 9, key_down, 9, 5},      {plain, 12, 12, key_down, 12, 8},
        {plain, 8, 1, key_end, 9, 5},       {plain, 6, 1, key_end, 6, 6},
        {plain, 7, 6, key_page_down, 6, 6}, {plain, 8, 6, key_page_down, 9, 5},
        {shared, 8, 4, key_down, 5, 6},     {shared, 8, 5, key_up, 4, 8},
        {shared, 9, 9, key_page_up, 5, 6},  {shared, 7, 1, key_end, 7, 8},
        {shared, 0, 1, key_end, 1, 5},      {shared, 9, 9, key_home, 1, 5},
        {fixed, 8, 8, key_down, 8, 9},      {fixed, 8, 1, key_end, 8, 9},
    };
    for (const auto& [pages, count, from, key, row, screen_row] : cases) {
        GridCursor cursor(pages);
        cursor.go_to(from);
        cursor.move(key, count);
        EXPECT_EQ(std::pair(cursor.row(), cursor.screen_row()), std::pair(row, screen_row))
            << "key " << key << " on row " << from << " of " << count;
    }
}

TEST(GridCursorLines, RepeatTheRowBefore) {
    // With two lines a page, row 2 ends the first page. first_line repeats it in place of a new
    // row, while line_above shows it over the page and still has room for rows 3 and 4.
    const auto second_page = [](Overlap overlap) {
        GridCursor cursor({.top_row = 6, .lines = 2, .overlap = overlap});
        cursor.go_to_page(2);
        return cursor.lines();
    };
    EXPECT_THAT(second_page(Overlap::none), ElementsAre(GridLine{3, 6}, GridLine{4, 7}));
    EXPECT_THAT(second_page(Overlap::first_line), ElementsAre(GridLine{2, 6}, GridLine{3, 7}));
    EXPECT_THAT(second_page(Overlap::line_above),
                ElementsAre(GridLine{2, 5}, GridLine{3, 6}, GridLine{4, 7}));
}

TEST_F(Grid, FormTablesPutTheNumbersWhereTheyAreEdited) {
    const std::vector<FormTableRow> fields = {{"Date", 5, 123, 8}};
    SPSTHEAD(station, FormType::invoice, "Heading Information", fields);
    EXPECT_EQ(row(3), std::string(25, ' ') + "Invoice Heading Information");
    EXPECT_EQ(
        row(7),
        "\xBA   Date                     \xBA     5        \xBA      123     \xBA       8          \xBA");
    EXPECT_EQ(text_at({8, 79}, 1), "\xBC");

    SPSTDET(station, FormType::invoice, "Detail", fields);
    EXPECT_EQ(row(2), std::string(36, ' ') + "Detail");
    EXPECT_EQ(text_at({6, 35}, 27), "\xBA    123            \xBA    8 ");
    SPSTDET(station, FormType::statement, "Detail", fields);
    EXPECT_EQ(text_at({1, 25}, 14), "Statement Form");
    // The statement table stands one row lower than the invoice table, where the same field was in
    // row 6.
    EXPECT_EQ(text_at({7, 5}, 4), "Date");
}

}  // namespace
}  // namespace torvanek
