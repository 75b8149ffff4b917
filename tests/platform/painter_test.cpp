/*
 * Paints a Screen into terminal bytes and compares those bytes with what is expected. A Painter
 * remembers what it has sent, so each paint gives the difference from the one before, while a new
 * Painter sends a whole frame. The later tests check the parts beneath it: the picture of each
 * byte, the colour sequences, and the choice of a display from the environment.
 */
#include "platform/console/painter.h"

#include <set>

#include <gmock/gmock.h>

#include "platform/console/glyphs.h"
#include "tests/support/scripted_terminal.h"

namespace torvanek {
namespace {

using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;

class Painting : public testing::Test {
protected:
    // The first frame is painted here and thrown away, so that a test sees nothing but the bytes
    // of its own changes.
    Painting() { painter.paint(screen); }

    ScriptedTerminal terminal;
    Screen screen{terminal};
    Painter painter{Display{}};
};

TEST_F(Painting, SendsOnlyWhatHasChanged) {
    screen.show_cursor(true);
    screen.print({12, 40}, "AB");
    EXPECT_EQ(painter.paint(screen), "\033[12;40HAB\033[?25h");
    EXPECT_EQ(painter.paint(screen), "");
    screen.print('C');
    // The terminal's cursor already stands behind "AB", so the character goes out without a new
    // position.
    EXPECT_EQ(painter.paint(screen), "C");

    screen.color({15, 7});
    screen.print({12, 40}, "A");
    EXPECT_LE(painter.paint(screen).size(), 32U);

    screen.show_cursor(false);
    EXPECT_EQ(painter.paint(screen), "\033[?25l");
}

TEST_F(Painting, DataCannotSendACommand) {
    screen.print({1, 1}, "\033[2J\a\x9b\x7f");
    EXPECT_EQ(painter.paint(screen), "\033[1;1H←[2J•¢⌂");
}

TEST_F(Painting, FramesAreAsciiWithoutUnicode) {
    screen.print({1, 1}, "\xC9\xCD\xBB\xB3\xC4\x82");
    EXPECT_THAT(Painter({.unicode = false}).paint(screen), HasSubstr("+=+|-e"));
}

TEST_F(Painting, TextInTheBackgroundColourStaysUnseenInMonochrome) {
    // With both colours the same the text is invisible on a colour display. Monochrome has no
    // colours to hide it with, so the characters themselves must be left out.
    screen.color({1, 1});
    screen.print({1, 1}, "secret");
    EXPECT_THAT(Painter({.palette = Palette::monochrome}).paint(screen), Not(HasSubstr("secret")));
}

TEST_F(Painting, ACursorOnRow25BringsThatRowIntoAShortWindow) {
    screen.print({2, 1}, "Second");
    screen.locate({25, 6});
    screen.show_cursor(true);
    // The screen has 25 rows and this window 24. The cursor on row 25 shifts the view by one, so
    // row 2 is sent to row 1 and the cursor to row 24.
    const std::string bytes = Painter({.palette = Palette::monochrome}, {.rows = 24}).paint(screen);
    EXPECT_THAT(bytes, HasSubstr("\033[1;1H\033[0mSecond"));
    EXPECT_THAT(bytes, EndsWith("\033[24;6H\033[?25h"));
}

TEST(Glyphs, EveryByteHasAPrintablePictureOfItsOwn) {
    std::set<std::string> pictures;
    for (int code = 0; code < 256; ++code) {
        const char byte = static_cast<char>(code);
        EXPECT_TRUE(ascii_glyph(byte) >= ' ' && ascii_glyph(byte) <= '~') << code;
        pictures.insert(unicode_glyph(byte));
    }
    // Codes 0, 32 and 255 are all blank.
    EXPECT_EQ(pictures.size(), 254U);
    EXPECT_EQ(*pictures.begin(), " ");
}

TEST(Display, ColoursAreInPcOrder) {
    // PC colours count blue as 1 and red as 4, the reverse of the ANSI order, so {4, 1} becomes 31
    // and 44. Foreground 30 is 16 + 14: the 16 gives blinking, and 14 gives bold with 33.
    const std::tuple<Colors, Palette, const char*> cases[] = {
        {{4, 1}, Palette::basic, "\033[0;31;44m"},
        {{30, 11}, Palette::basic, "\033[0;1;33;46;5m"},
        {{15, 1}, Palette::exact, "\033[0;38;5;231;48;5;19m"},
        {{7, 0}, Palette::monochrome, "\033[0m"},
        {{15, 0}, Palette::monochrome, "\033[0;1m"},
        {{0, 7}, Palette::monochrome, "\033[0;7m"},
    };
    for (auto [colors, palette, sequence] : cases)
        EXPECT_EQ(pen_sequence(attribute_of(colors), palette), sequence);
}

TEST(Display, FollowsTheEnvironment) {
    using Environment = std::map<std::string, std::string>;
    std::pair<Environment, Display> cases[] = {
        {{{"TERM", "xterm"}, {"LANG", "en_CA.UTF-8"}}, {Palette::exact, true}},
        {{{"TERM", "linux"}, {"LC_CTYPE", "C.utf8"}}, {Palette::basic, true}},
        {{{"TERM", "vt220"}, {"LC_ALL", "C"}, {"LANG", "en_CA.UTF-8"}}, {Palette::monochrome, false}},
        {{{"TERM", "xterm-256color"}, {"NO_COLOR", "1"}}, {Palette::monochrome, false}},
    };
    for (auto& [environment, display] : cases) {
        // Looking up a name that is not set adds it to the map, which is why the cases cannot be
        // const.
        EXPECT_EQ(display_for([&](const char* name) { return environment[name]; }), display)
            << environment["TERM"];
    }
}

}  // namespace
}  // namespace torvanek
