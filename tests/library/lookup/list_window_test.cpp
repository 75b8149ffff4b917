/*
 * Drives the list window with scripted keys and compares the rows it shows, the code it returns
 * and the screen it leaves behind. Code number n of the test list is 2n, so a typed odd number
 * falls between two codes and shows where the window goes for a code that is not there. What the
 * window shows is read by a callback while the window is still open, because closing it restores
 * the screen beneath.
 */
#include "library/lookup/list_window.h"

#include "library/screen/screen_text.h"
#include "tests/support/test_station.h"

namespace torvanek {
namespace {

/// The codes C02, C04 and so on, with the records 1, 2 and so on.
Catalogue numbered_codes(int count) {
    PickList list;
    for (int place = 1; place <= count; ++place)
        list.push_back({"C" + two_digits(2 * place), "Name " + two_digits(place) + "   "});
    return catalogue_of(list, 4, "Which");
}

struct Listing : StationTest {
    /// "C02 >C04 C06 C08": the rows of a window of four, the highlighted one marked.
    std::string page_after(const std::string& keys, std::string_view code = {}) {
        std::string page;
        const auto read_page = [&] {
            // The top frame, the heading and a separator take rows 2 to 4, so the four codes stand
            // in rows 5 to 8. The mark is one column right of the frame and the code three
            // further.
            for (int row = 5; row < 9; ++row)
                page += (text_at({row, 11}, 1) == "\x10" ? " >" : " ") + text_at({row, 14}, 3);
        };
        // The second step sends Escape after the rows have been read, so each call opens and
        // closes a window of its own and no case depends on the one before.
        play({{"Which?", keys}, {"", "{esc}", read_page}},
             [&] { return SPWINDOW(station, catalogue, window, code); });
        return trim(page);
    }

    Catalogue catalogue = numbered_codes(10);
    ListWindow window = {.at = {2, 10}, .rows = 4};
};

TEST_F(Listing, KeysMoveThroughFullPages) {
    // Pages stay full at the end of the list: after two page downs the window shows codes 7 to 10,
    // not 9 and 10 alone. Moving up past the first row shows the page before with its last row
    // highlighted, so PgDn and Up go from C10 back to C08. A typed code that is missing goes to
    // the next one above, C05 to C06, and Z, beyond them all, to the last.
    const std::pair<std::string, std::string> cases[] = {{"{up}{pgup}", ">C02 C04 C06 C08"},
                                                         {"{down}{down}{up}", "C02 >C04 C06 C08"},
                                                         {"{down}{down}{down}{down}", ">C10 C12 C14 C16"},
                                                         {"{pgdn}{up}", "C02 C04 C06 >C08"},
                                                         {"{pgdn}{pgdn}", ">C14 C16 C18 C20"},
                                                         {"{end}{down}{pgdn}", "C14 C16 C18 >C20"},
                                                         {"{end}{pgup}", "C06 C08 C10 >C12"},
                                                         {"{end}{pgup}{pgup}", "C02 C04 C06 >C08"},
                                                         {"{end}{home}", ">C02 C04 C06 C08"},
                                                         {"\tC05\r", "C02 C04 >C06 C08"},
                                                         {"\tC1\r", ">C10 C12 C14 C16"},
                                                         {"\tC18\r", "C14 C16 >C18 C20"},
                                                         {"\tZ\r", "C14 C16 C18 >C20"},
                                                         {"\t\r", ">C02 C04 C06 C08"}};
    for (const auto& [keys, page] : cases) EXPECT_EQ(page_after(keys), page) << keys;
    // The code passed in is looked up in the same way as a typed one, so C11 opens the window on
    // C12.
    EXPECT_EQ(page_after("", "C11 "), ">C12 C14 C16 C18");

    catalogue = numbered_codes(20);
    // Even records leave C04, C08, C12 and C16 on the first page. A page counts the codes that
    // pass the filter, so the next one starts at C20.
    catalogue.filter = [](RecordNumber record) { return record % 2 == 0; };
    EXPECT_EQ(page_after("{pgdn}"), ">C20 C24 C28 C32");
}

TEST_F(Listing, OnABlankCodeASingleEnterChoosesNothing) {
    const auto choice = [&](const std::string& keys) {
        const auto chosen =
            play({{"Which?", keys}}, [&] { return SPWINDOW(station, catalogue, window, ""); });
        return chosen ? trim(chosen->code) : "none";
    };
    // Neither of the first two Enters closes the window, or C04 could not be typed after them.
    // Once the highlight has been moved, as in the next case, Enter does choose.
    EXPECT_EQ(choice("\r\rC04\r\r"), "C04");
    EXPECT_EQ(choice("\r{down}{up}\r"), "C02");
    // Escape gives back the highlighted code, not an empty choice.
    EXPECT_EQ(choice("{esc}"), "C02");
    window.blank_allowed = true;
    EXPECT_EQ(choice("\r"), "none");
}

TEST_F(Listing, IsDrawnAndPutsBackWhatItCovered) {
    clear_screen(station);
    for (int row = 1; row <= Screen::rows; ++row) station.screen.print({row, 1}, repeated('.', 31));
    // Taken before the window opens, as the reference for what must be restored.
    const auto before = cells();
    catalogue.columns = {{"Qty", 3, [](RecordNumber record) { return std::to_string(record); }}};
    // The picture shows the frame starting in column 2 even so, leaving the first column of dots
    // uncovered.
    window.at.column = 1;

    const auto check_picture = [&] {
        // The frame spans columns 2 to 26 and rows 2 to 11. Its shadow adds column 27 and row 12,
        // each starting one cell late, so row 2 ends a column earlier than the rows below it.
        EXPECT_THAT(picture_of(station.screen), testing::HasSubstr("02|.+++++++++++++++++++++++++.....\n"
                                                                   "03|.+ + Code  N a m e   Qty ++....\n"
                                                                   "04|.++++++++++++++++++++++++++....\n"
                                                                   "05|.+ + C02  Name 01    1   ++....\n"
                                                                   "06|.+++ C04  Name 02    2   ++....\n"
                                                                   "07|.+ + C06  Name 03    3   ++....\n"
                                                                   "08|.+ + C08  Name 04    4   ++....\n"
                                                                   "09|.++++++++++++++++++++++++++....\n"
                                                                   "10|.+   Which? C04*         ++....\n"
                                                                   "11|.++++++++++++++++++++++++++....\n"
                                                                   "12|..+++++++++++++++++++++++++....\n"));
    };
    const auto choice = play({{"", "{down}"}, {"", "\r", check_picture}},
                             [&] { return SPWINDOW(station, catalogue, window, ""); });
    EXPECT_EQ(choice.value().record, 2);
    EXPECT_EQ(cells(), before);
    EXPECT_EQ(station.screen.colors(), normal_colors(shared));
}

TEST_F(Listing, AShortListIsShownWholeAndATinyOneNotAtAll) {
    // Three codes get no window, 4 and 16 are shown whole, and 17 scroll in a window of eight.
    for (const auto& [codes, rows] : {std::pair{0, 0}, {3, 0}, {4, 4}, {16, 16}, {17, 8}}) {
        EXPECT_EQ(list_window_rows(numbered_codes(codes), {}), rows) << codes;
    }
    // No keys are scripted here, so the call has to return without waiting for one.
    EXPECT_FALSE(SPWINDOW(station, numbered_codes(3), {}, ""));
}

TEST_F(Listing, AWindowThatWouldNotFitIsMovedAndShortened) {
    catalogue = numbered_codes(40);
    // The frame ends up in rows 1 to 22. Six of those 22 rows are frame, heading, separators and
    // prompt, which leaves 16 codes, and the script waits for the sixteenth, C32.
    window = {.at = {20, 70}, .rows = 30, .blank_allowed = true};
    const auto check_corners = [&] {
        EXPECT_EQ(station.screen.cell({1, 55}).character, shared.line_top_left);
        EXPECT_EQ(station.screen.cell({22, 75}).character, shared.line_bottom_right);
    };
    EXPECT_FALSE(
        play({{"C32", "\t\r", check_corners}}, [&] { return SPWINDOW(station, catalogue, window, ""); }));
}

}  // namespace
}  // namespace torvanek
