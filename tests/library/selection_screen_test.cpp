/*
 * Checks how the selection loop moves between fields, by the order in which they are asked. The
 * string that walk() returns holds the whole path, so a wrong turn shows as a wrong digit. The
 * last test uses a real SelectionScreen instead, with an answer that is refused and then asked
 * again.
 */
#include "library/windows/selection_screen.h"

#include "tests/support/test_station.h"

namespace torvanek {
namespace {

struct Selection : StationTest {
    /// `kinds` has an 'a' for each field that asks and a '-' for each that does not. Returns the numbers of
    /// the fields that were asked, and a "!" when the answers were confirmed.
    std::string walk(std::string_view kinds, const Script& script, const SelectionRules& rules = {}) {
        std::string asked;
        std::vector<SelectionField> fields;
        for (char kind : kinds) {
            fields.emplace_back([&, kind, number = fields.size() + 1](Key onward) {
                // Handing back the key that led here lets the loop go on in the same direction
                // past this field.
                if (kind == '-') return onward;
                asked += std::to_string(number);
                return station.keyboard.read();
            });
        }
        const bool confirmed = play(script, [&] { return ask_selection(station, fields, rules); });
        return asked + (confirmed ? "!" : "");
    }

    const Step no = {"Are the above correct", "N"};
    const Step yes = {"Are the above correct", "Y"};
};

TEST_F(Selection, KeysMoveBetweenTheFields) {
    // Up at field 1 and page down at field 2 stay in place, which gives the doubled 1 and 2; down
    // at the last field leads to the confirmation. In the second walk, answering no starts again
    // at field 1, and escape leaves unconfirmed.
    EXPECT_EQ(walk("aaa", {{"", "{up}{down}{pgdn}{end}{home}\r\r{down}"}, yes}), "11223123!");
    EXPECT_EQ(walk("aaa", {{"", "{end}\r"}, no, {"", "\r{esc}"}}), "1312");
}

TEST_F(Selection, FieldsWithNothingToAskArePassedEitherWay) {
    EXPECT_EQ(walk("-a-a-", {{"", "{up}\r{up}{end}"}, yes}), "2242!");
    EXPECT_EQ(walk("--", {no, yes}), "!");
}

TEST_F(Selection, RulesChangeTheEnding) {
    // Down now asks the field again instead of confirming. After each no the exit is offered: N
    // returns to the field, Y ends without confirmation.
    const SelectionRules rules{.down_confirms = false, .offers_exit = true};
    EXPECT_EQ(walk("a", {{"", "{down}\r"}, no, {"exit this program", "N\r"}, no, {"exit this program", "Y"}},
                   rules),
              "111");
}

TEST_F(Selection, AnAnswerIsRefusedAskedAgainAndEchoed) {
    SelectionScreen screen(station, "Report", {"First", "", "Code"});
    const std::string bottom_line = row(23);
    const auto field = [&](Key) {
        EXPECT_EQ(screen.ask(3, {.length = 2}, "", "Two letters.").key, key_down);
        // The refusal waits for a space and rings the one bell counted below.
        screen.refuse("No.");
        screen.reword(3, "Longer code");
        const auto [text, key] = screen.ask(3, {.length = 2, .upper = true});
        screen.echo(3, "Use " + text + ".");
        return key;
    };
    const auto in_place = [&] { EXPECT_EQ(text_at({5, 5}, 9), "Code? ** "); };
    play({{"Two letters.", "{down}", in_place}, {"No. Press", " "}, {"Longer code? **", "ab\r"}, yes},
         [&] { return ask_selection(station, {field}); });
    EXPECT_EQ(row(5), "\xBA   Use AB." + std::string(67, ' ') + "\xBA");
    EXPECT_EQ(row(23), bottom_line);
    EXPECT_EQ(row(24), "");
    EXPECT_EQ(terminal.bells, 1);
}

}  // namespace
}  // namespace torvanek
