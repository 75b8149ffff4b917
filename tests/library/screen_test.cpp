/*
 * Checks the screen routines by the text and attributes they leave behind: messages, questions,
 * the call to the shell, saved rectangles, the selection frame and centring. Routines that wait
 * for a key run inside play() with a script, and the others are called directly. Rows are often
 * read again afterwards, since what a message covered has to come back.
 */
#include "library/screen/frames.h"
#include "library/screen/messages.h"
#include "library/screen/screen_text.h"
#include "tests/support/test_station.h"

namespace torvanek {
namespace {

using testing::ElementsAre;
using Screens = StationTest;

TEST_F(Screens, AMessageOfMoreThanFiftyCharactersTakesTwoRows) {
    const std::string fifty(50, 'm');
    play({{"Press", "x\r", [&] { EXPECT_EQ(row(20), " " + fifty + " Press <space> to continue."); }}},
         [&] { SPSPACE(station, fifty, 20); });

    const auto two_rows = [&](int first, const std::string& prompt) {
        // Captured by copy because the step is played after this lambda has returned and its
        // parameters are gone.
        return Step{"Press", " ", [=, this] {
                        EXPECT_EQ(row(first), blanks(14) + fifty + "m");
                        EXPECT_EQ(row(first + 1), blanks(14) + prompt);
                    }};
    };
    play({two_rows(20, " Press <space> to continue.")}, [&] { SPSPACE(station, fifty + "m", 20); });
    EXPECT_EQ(row(20) + row(21), "");

    station.running.code = "OEPB";
    station.screen.print({24, 1}, "kept");
    // Two rows do not fit from row 25 on, so the message moves up to 24, and the text it covers
    // there is put back.
    play({two_rows(24, "Press <space> to continue.")}, [&] { SPSPACE(station, fifty + "m", 25); });
    EXPECT_EQ(row(24) + row(25), "kept");
}

TEST_F(Screens, AMessageLongerThanARowGoesOnInTheNextAndLeavesNothingBehind) {
    const std::string first(70, 'f');
    const std::string rest(50, 'r');
    play({{"Press", " ",
           [&] {
               EXPECT_EQ(row(20), blanks(5) + first);
               EXPECT_EQ(row(21), " " + rest + " Press <space> to continue.");
           }}},
         [&] { SPSPACE(station, first + " " + rest, 20); });
    EXPECT_EQ(row(20) + row(21), "");
}

TEST_F(Screens, AQuestionIsCentredAndTakesOnlyYesOrNo) {
    const std::string question(30, 'q');
    EXPECT_TRUE(
        play({{"(y/n)?", "x\r{esc}1"}}, [&] { return SPYESNO(station, question, {.clear_after = false}); }));
    EXPECT_EQ(row(24), blanks(19) + question + " (y/n)? Yes");
    EXPECT_FALSE(play({{"(y/n)?", "0"}}, [&] { return SPYESNO(station, question); }));
    EXPECT_EQ(row(24), "");
}

TEST_F(Screens, TheShellRunsTheBatchFileUnlessItIsEmpty) {
    SPSHELL(station);
    desk.write("TORSHELL.BAT", "");
    SPSHELL(station);
    desk.write("TORSHELL.BAT", "ls\n");
    SPSHELL(station);
    EXPECT_THAT(shell.ran, ElementsAre("", "", "TORSHELL.BAT"));

    shell.exit_status = 1;
    SPSHELL(station);
    EXPECT_EQ(row(25), "") << "a last command that failed is no failure of the shell";

    // No exit status at all means that the shell itself failed, unlike the status of 1 above, and
    // this is told to the user.
    shell.exit_status = std::nullopt;
    const auto before = cells();
    play({{"The shell failed.", " "}}, [&] { SPSHELL(station); });
    desk.write("TORSHELL.BAT", "");
    play({{"The shell failed.", " "}}, [&] { SPSHELL(station); });
    EXPECT_EQ(cells(), before);
}

TEST_F(Screens, ASavedRectangleCanBePutBackElsewhere) {
    Screen& screen = station.screen;
    show_in(station, {14, 4}, {2, 3}, "abc");
    ScreenBuffer buffer;
    SPGETBKG(screen, {{2, 3}, {3, 5}}, buffer);
    // This rectangle reaches beyond the screen and must leave the buffer as it was. Putting the
    // buffer back at column 79 then shows the a and b of the first rectangle; its third column
    // falls off the edge.
    SPGETBKG(screen, {{0, 1}, {3, 81}}, buffer);
    SPPUTBKG(screen, {25, 79}, buffer);
    EXPECT_EQ(text_at({25, 78}, 3), " ab");
    EXPECT_EQ(screen.cell({25, 80}).attribute, 0x4E);

    ASMFILLATTR(screen, whole_row(25), 0x70);
    EXPECT_EQ(screen.cell({25, 80}), (Cell{'b', 0x70}));
    // Counted from zero with two bytes a cell: (24 * 80 + 79) * 2 = 3998.
    EXPECT_EQ(ASMCELLOFS(24, 79), 3998);
    EXPECT_EQ(ASMVIDSEG(screen), 0xB800);
}

TEST_F(Screens, TheSelectionFrame) {
    // The results are the columns for the answers: Start begins in column 5, and 5 letters, the
    // question mark and a blank lead to 12. An empty label gives 0.
    EXPECT_THAT(SPSPEC(station, "Ten letter", {"Start", "", "Stop"}), ElementsAre(12, 0, 11));
    EXPECT_EQ(row(1), "\xC9" + repeated('\xCD', 64) + " Ten letter \xCD\xBB");
    EXPECT_EQ(row(5), "\xBA   Stop?" + blanks(69) + "\xBA");
    EXPECT_EQ(row(23), "\xC8" + repeated('\xCD', 77) + "\xBC");
}

TEST_F(Screens, CentringRoundsHalvesToEven) {
    // On 79 columns, "ab" leaves 38.5 on each side and "abcd" 37.5; both round to the even 38.
    EXPECT_EQ(FNCENTRE(station, "ab"), blanks(38) + "ab");
    EXPECT_EQ(FNCENTRE(station, "abcd"), blanks(38) + "abcd");
}

}  // namespace
}  // namespace torvanek
