/*
 * Types keys into SPINPUT and checks the text it returns, the key that ended it, the bells and
 * what the field looks like meanwhile. The first test runs a table of fields and keys, the second
 * follows the screen through one masked field.
 */
#include "library/screen/field_editor.h"

#include "tests/support/test_station.h"

namespace torvanek {
namespace {

using FieldEditor = StationTest;

TEST_F(FieldEditor, KeysEditTheValue) {
    struct Case {
        Field field;
        std::string before, typed, after;
        Key key = key_enter;
        int bells = 0;
    };
    // The cursor starts behind the text, so "1" after "12.50" gives "12.501", but typing over a
    // zero amount replaces it. With shown = 0 it starts at the beginning. A backspace leaves a
    // blank, as in "A ". Yes/no fields end at the first good key, take 1 as Y, and ring for a
    // wrong one.
    const Case cases[] = {
        {{.length = 3, .upper = true}, "", "ab{f9}cd\r", "ABC"},
        {{.length = 4}, "ABCDEF", "\r", "ABCD"},
        {{.length = 4}, "AB  ", "C\r", "ABC"},
        {{.length = 4}, "", "AB\b\r", "A "},
        {{.length = 4}, "AB", "\t\b\r", ""},
        {{.length = 4}, "ABC", "{left}{left}{ins}X\r", "AXBC"},
        {{.length = 4}, "ABC", "{left}{ins}\r", "ABC"},
        {{.length = 4}, "ABC", "{del}{left}{left}{del}{right}{right}D\r", "ACD"},
        {{.length = 4, .shown = 0}, "ABC", "X\r", "XBC"},
        {{.length = 6, .numeric = true}, "0.00", "-1a.5\r", "-1.5"},
        {{.length = 6, .numeric = true}, "12.50", "1\r", "12.501"},
        {{.length = 1, .yes_no = true}, "", "x1", "Y", key_enter, 1},
        {{.length = 1, .yes_no = true}, "Y", "n", "N"},
        {{.length = 1, .yes_no = true}, "N", " xy", "Y", key_enter, 2},
        {{.length = 1, .yes_no = true, .exits = Exits::fields}, "Y", "a{up}", "Y", key_up, 1},
        {{.length = 1, .numeric = true}, "1", "x2", "2", key_enter, 1},
        {{.length = 1}, "E", "{f9}", "E"},
        {{.length = 4}, "A", "{up}{esc}{pgdn}\r", "A"},
        {{.length = 4, .exits = Exits::fields}, "A", "{left}B{up}", "B", key_up},
        {{.length = 4, .exits = Exits::cells}, "A", "{left}", "A", key_left},
    };
    for (Case each : cases) {
        // The table leaves the place open, so it is set in a copy of the case.
        each.field.at = {5, 10};
        const Entry entry =
            play({{"", each.typed}}, [&] { return SPINPUT(station, each.field, each.before); });
        EXPECT_EQ(entry.text, each.after) << each.typed;
        EXPECT_EQ(entry.key, each.key) << each.typed;
        EXPECT_EQ(terminal.bells, each.bells) << each.typed;
        // The bells add up over the whole test, so they are cleared for the next case.
        terminal.bells = 0;
    }
}

TEST_F(FieldEditor, ShowsFreePositionsOnlyWhileEditing) {
    station.screen.print({5, 9}, "[xxxxxxx]");
    // Of seven places shown, AB takes two dots, the three still free up to length 5 show stars,
    // and the last two stay blank.
    const Entry entry = play({{"[..***  ]", "C\b"}, {"[..***  ]", "D{f12}"}, {"[...**  ]", "\r"}}, [&] {
        return SPINPUT(station, {.at = {5, 10}, .length = 5, .masked = true, .shown = 7}, "AB");
    });
    EXPECT_EQ(entry.text, "ABD");
    EXPECT_EQ(text_at({5, 9}, 9), "[...    ]");
    // F12 ran the shell once in the middle of the entry, and the text typed before it was kept.
    EXPECT_EQ(shell.ran.size(), 1U);
    EXPECT_FALSE(station.screen.cursor_visible());
}

}  // namespace
}  // namespace torvanek
