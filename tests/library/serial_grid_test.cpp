/*
 * Plays scripted keystrokes into SP2DGRID and compares the table it hands back, titles included,
 * with plain rows of text. The shared `edit` builds the table from such rows, runs the script and,
 * on each run, also checks that the screen is put back as it was.
 */
#include "library/grids/serial_grid.h"

#include "platform/text.h"
#include "tests/support/test_station.h"

namespace torvanek {
namespace {

using Rows = std::vector<std::vector<std::string>>;

struct Serials : StationTest {
    /// No rows when the user gives up.
    Rows edit(const SerialGrid& grid, const Rows& rows, const Script& script) {
        SerialTable table;
        for (int r = 0; r < std::ssize(rows); ++r) {
            for (int c = 0; c < std::ssize(rows[r]); ++c) table.set({r, c}, rows[r][c]);
        }
        // On a blank screen an area that was merely erased would pass the comparison below; the
        // x's make it show.
        for (int r = 1; r <= Screen::rows; ++r) station.screen.print({r, 1}, repeated('x', 80));
        const auto before = cells();
        const auto edited = play(script, [&] { return SP2DGRID(station, grid, table); });
        EXPECT_EQ(cells(), before);

        // The counts leave out the title row and column, hence + 1 here and <= below. Without a
        // table the loop never runs, so `edited` is not dereferenced.
        Rows result(edited ? edited->rows() + 1 : 0);
        for (int r = 0; r < std::ssize(result); ++r) {
            for (int c = 0; c <= edited->columns(); ++c) result[r].push_back(edited->text({r, c}));
        }
        return result;
    }

    const SerialGrid list{.start = {1, 0}, .mode = SerialGridMode::titles_and_cells};
    const Rows sizes = {{"", "S", "M", "L"}, {"RED", "0", "0", "0"}, {"DARK BLUE", "0", "7", "0"}};
};

TEST_F(Serials, QuantitiesAreTypedThroughAScrollingWindow) {
    const SerialGrid grid{.visible_rows = 1,
                          .visible_columns = 2,
                          .most_rows = 5,
                          .most_columns = 5,
                          .cell_width = 4,
                          .data_prompt = "Enter quantity."};
    const auto scrolled = [&] {
        EXPECT_EQ(text_at({19, 62}, 17), "\xBA    \xB3M   \xB3L   \xBA\xB0");
        EXPECT_EQ(text_at({21, 62}, 16),
                  "\xBA"
                  "DARK\xB3   7\xB3****\xBA");
        EXPECT_EQ(text_at({23, 62}, 2), "x\xB0");
    };
    // {up} and {left} on the first cell account for the two bells. Enter after the 3 wraps to DARK
    // BLUE; {end} later jumps to the last cell, so the 7 stays.
    EXPECT_EQ(
        edit(grid, sizes,
             {{"Enter quantity.", "{up}{left}1\r2\r3\r4{home}"}, {"RED", "{end}"}, {"", "5\r", scrolled}}),
        (Rows{{"", "S", "M", "L"}, {"RED", "1", "2", "3"}, {"DARK BLUE", "4", "7", "5"}}));
    EXPECT_EQ(terminal.bells, 2);
}

TEST_F(Serials, AListComesBackSortedWithoutItsEmptyLines) {
    // Sorting is by text, so A10 comes before A7.
    EXPECT_EQ(
        edit(list, {},
             {{"Enter serial/lot number.", "b2\r1\r{down}{down}a7\r2\r"}, {"Serial/Lot #", "a10\r3{esc}"}}),
        (Rows{{"", ""}, {"A10", "3"}, {"A7", "2"}, {"B2", "1"}}));
    EXPECT_EQ(edit({}, {{}, {"A", "2"}}, {{"", "\t\r"}}), (Rows{{"", ""}}));
}

TEST_F(Serials, LinesAreInsertedAndDeletedUpToTheCapacity) {
    SerialGrid grid = list;
    grid.most_rows = 3;
    // {f5} puts C above A and fills the three lines, so the second {f5} adds nothing. C's 1 is not
    // typed but comes with the new line.
    EXPECT_EQ(edit(grid, {{}, {"A", "2"}, {"B", "3"}}, {{"", "{f5}c{f5}{down}{f6}{esc}"}}),
              (Rows{{"", ""}, {"B", "3"}, {"C", "1"}}));
    EXPECT_EQ(edit(grid, {{}, {"A", "2"}}, {{"", "{f6}{f6}{end}{f5}{esc}"}}), (Rows{{"", ""}}));
}

TEST_F(Serials, TitlesAloneAreEdited) {
    const SerialGrid grid{.most_rows = 2, .most_columns = 3, .start = {0, 1}, .mode = SerialGridMode::titles};
    // The inserted column gets 1 under RED, while the 4 moves right with S.
    EXPECT_EQ(edit(grid, {{"", "S"}, {"RED", "4"}}, {{"", "{f5}xs{down}\r\rm{f6}\rtan\r\r{esc}"}}),
              (Rows{{"", "XS", "S"}, {"REDTAN", "1", "4"}, {"", "", ""}}));
}

TEST_F(Serials, TooMuchIsRefusedUntilItIsMendedOrGivenUp) {
    const SerialGrid grid{.confirm = true, .expected_total = 2.5, .over_message = "Too many."};
    const Rows rows = {{}, {"A", "3"}};
    const Script refused = {{"", "\r"}, {"Too many.", " "}};
    // The total of 3 exceeds 2.5 and is refused; 2.5 itself passes.
    EXPECT_EQ(edit(grid, rows, refused + Script{{"continue working with this inventory", "N"}}), Rows{});
    EXPECT_EQ(edit(grid, rows, refused + Script{{"continue", "Y\t2.5\r"}, {"information correct", "Y"}}),
              (Rows{{"", ""}, {"A", "2.5"}}));
}

}  // namespace
}  // namespace torvanek
