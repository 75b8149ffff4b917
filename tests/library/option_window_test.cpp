/*
 * Checks the option window in its numbered, lettered, initial and switched styles, and the check
 * list and paged selection list related to it. Most tests go through one helper that fills the
 * screen with x, plays the keys and requires each cell to be as it was before. The rest compare
 * the choice, the ending key and the bells.
 */
#include "library/windows/option_window.h"

#include "platform/text.h"
#include "tests/support/test_station.h"

namespace torvanek {
namespace {

std::vector<std::string> items(int count) {
    std::vector<std::string> texts;
    for (int i = 1; i <= count; ++i) texts.push_back("Item " + two_digits(i));
    return texts;
}

struct Options : StationTest {
    OptionChoice choose(const OptionWindow& window, const Script& script) {
        for (int row = 1; row <= Screen::rows; ++row) station.screen.print({row, 1}, repeated('x', 80));
        const auto before = cells();
        const auto choice = play(script, [&] { return SPOPTWIN(station, window); });
        // Whatever the window drew, its shadow included, has to be gone by now.
        EXPECT_EQ(cells(), before);
        return choice;
    }
};

TEST_F(Options, KeysChooseOrEndTheWindow) {
    using enum OptionStyle;
    const struct {
        OptionStyle style;
        std::string keys;
        int choice;
        Key key;
    } cases[] = {
        {numbered, "\r", 2, key_enter},
        {numbered, "{up}{up}\r", 3, key_enter},
        {numbered, "{down}{down}\r", 1, key_enter},
        {numbered, "43", 3, key_enter},
        {numbered, "{esc}", 0, key_escape},
        {numbered, "{end}{pgdn}", 0, key_page_down},
        {numbered, "{f7}", 0, key_extra_1},
        {lettered, "1c", 3, key_enter},
        {initials, "ar", 1, key_enter},
        {switched, "{right}{up}", 3, key_up},
        {switched_initials, "{left}{end}", 1, key_end},
    };
    for (const auto& [style, keys, choice, key] : cases) {
        const auto chosen = choose({{5, 5}, "Colour", {"red", "Green", "Blue"}, style, 2}, {{"Green", keys}});
        EXPECT_EQ(std::pair(chosen.choice, chosen.key), std::pair(choice, key)) << keys;
    }
    // The bells are not set back between cases, so this is the sum for the table.
    EXPECT_EQ(terminal.bells, 4);
}

TEST_F(Options, DutyRebatesRefusesF7) {
    station.running.code = "OEDU";
    // The same key ends the window with choice 0 in the table above. Here it is refused, and the 2
    // still counts.
    EXPECT_EQ(choose({.options = items(2)}, {{"", "{f7}2"}}).choice, 2);
}

TEST_F(Options, AWindowThatWouldNotFitMovesUpAndShowsTenNumbers) {
    const auto check = [&] {
        // Options 1 to 9 take rows 11 to 19, the separator row 20 and option 10 row 21, with the
        // frame closing in row 22 and the shadow in row 23. The eleventh option is not shown.
        EXPECT_EQ(text_at({8, 2}, 3), "\xC9\xCD\xCD");
        EXPECT_EQ(text_at({11, 2}, 16), "\xBA  1. Item 01 \xBA\xB0");
        EXPECT_EQ(text_at({20, 2}, 2), "\xC7\xC4");
        EXPECT_EQ(text_at({21, 5}, 10), "0. Item 10");
        EXPECT_EQ(text_at({23, 2}, 3), "x\xB0\xB0");
        EXPECT_NE(station.screen.cell({11, 5}).attribute, station.screen.cell({12, 5}).attribute);
    };
    EXPECT_EQ(choose({.at = {22, 1}, .options = items(11), .separator_above = 10}, {{"", "0", check}}).choice,
              10);
}

TEST_F(Options, EmptyAndOversizedWindowsAreSafe) {
    // Without options the call returns 0 and reads no key.
    EXPECT_EQ(choose({}, {}).choice, 0);
    // Up from the first option wraps to the last one that has a letter, 26 of the 40.
    EXPECT_EQ(choose({{}, repeated('T', 200), items(40), OptionStyle::lettered}, {{"", "{up}\r"}}).choice,
              26);
}

TEST_F(Options, ACheckListEndsOnlyOnItsLastOption) {
    // Escape does not close the list, as the keys after it still change both marks. The end on the
    // last option is reported as key_escape, although the last key typed is Enter.
    const auto chosen = choose({{}, "Days", {"Mon [ ]", "Tue [*]", "Done"}, OptionStyle::lettered},
                               {{"Press <space> to toggle 'on' and 'off'.", "{esc} "}, {"Mon [*]", "\r\r"}});
    EXPECT_EQ(std::pair(chosen.choice, chosen.key), std::pair(3, key_escape));
    EXPECT_THAT(chosen.options, testing::ElementsAre("Mon [*]", "Tue [ ]", "Done"));
}

TEST_F(Options, ASelectionListIsPagedByNines) {
    const auto select = [&](int count, const Script& script) {
        return play(script, [&] { return SPSELWIN(station, {{}, "List", items(count), "New"}).choice; });
    };
    // Nine items fill a page and 0 closes the list, so 2 on the second page is item 9 + 2 = 11.
    EXPECT_EQ(select(20, {{"0. New", "{pgup}{pgdn}"}, {"2. Item 11", "2"}}), 11);
    // The third page holds items 19 and 20, which makes the closing line number 3.
    EXPECT_EQ(select(20, {{"", "{pgdn}{pgdn}{pgdn}"}, {"3. New", "{home}"}, {"Item 01", "0"}}),
              closing_choice);
    // Two full pages are followed by a third with the closing line alone.
    EXPECT_EQ(select(18, {{"", "{pgdn}{pgdn}"}, {"1. New", "{esc}"}}), 0);
    EXPECT_EQ(select(0, {{"1. New", "{pgdn}\r"}}), closing_choice);
}

}  // namespace
}  // namespace torvanek
