/*
 * Types keys into a lookup field and checks the code, record, ending key and number of bells that
 * come back. One catalogue holds customers, split between an index file and an overflow list, and
 * another holds items whose key is a twelve-byte code followed by a two-byte location. Both check
 * functions end in the same loop, which plays each case into a newly started field, so a case
 * needs to name just what differs from a silent Enter with record 0.
 */
#include "library/lookup/lookup_field.h"

#include "tests/support/index_bytes.h"
#include "tests/support/test_station.h"

namespace torvanek {
namespace {

struct Case {
    std::string keys;
    std::string code;
    RecordNumber record = 0;
    int bells = 0;
    Key key = key_enter;
};

struct LookingUp : StationTest {
    Catalogue catalogue_with(const std::vector<IndexEntry>& entries, int key_bytes,
                             OverflowList overflow = {}) {
        // Each call writes INDEX.RND again, so a test builds one catalogue of this kind at a time.
        folder.write("INDEX.RND", index_bytes(entries, key_bytes));
        return {
            .index = {IndexFile(station.files.open("INDEX.RND", key_bytes + 2), key_bytes), overflow},
            .description = {"Name", 20, [](RecordNumber record) { return "Name " + std::to_string(record); }},
            .prompt = "Enter code"};
    }

    Catalogue customers() {
        // MILL is in both sources, and the tests expect its overflow record 7, not 4 from the
        // file. Overflow keys are padded to the full six bytes here.
        return catalogue_with({{"ACME", 2}, {"BOLT", 3}, {"DEAD", 0}, {"MILL", 4}, {"ZINC", 5}}, 6,
                              {{"CRANE ", 6}, {"MILL  ", 7}, {"MINT  ", 8}});
    }

    Catalogue items() {
        return catalogue_with({{"BOLT        01", 2},
                               {"BOLT        02", 3},
                               {"GEAR        02", 4},
                               {"NUT         01", 5},
                               {"PIN         01", -1},
                               {"SCREW       01", 6}},
                              14);
    }

    template <class Routine>
    void check(const std::vector<Case>& cases, Routine routine) {
        for (const Case& expected : cases) {
            SCOPED_TRACE(expected.keys);
            // Bells add up in the terminal, so they are set back before each case.
            terminal.bells = 0;
            const LookupEntry entry = play({{"", expected.keys}}, routine);
            EXPECT_EQ(trim_right(entry.code), expected.code);
            EXPECT_EQ(entry.record, expected.record);
            EXPECT_EQ(terminal.bells, expected.bells);
            EXPECT_EQ(entry.key, expected.key);
        }
    }

    void check(const Catalogue& catalogue, const std::vector<Case>& cases) {
        check(cases, [&] { return SPSCROLL(station, catalogue, field); });
    }

    LookupField field = {.at = {3, 10}, .description_at = {3, 30}};
};

TEST_F(LookingUp, EnterAcceptsACodeOnFileAndOffersTheNearestOtherwise) {
    // The first Enter on an unknown code rings and puts an offer in the field, and the second
    // accepts it. MIM lies between MILL and MINT, shares MI with both and gets the lower one,
    // while MIN shares more with MINT and goes up. The deleted DEAD is treated as unknown. Leaving
    // with Up or Escape keeps the typed text with record 0.
    check(customers(), {{"bolt\r", "BOLT", 3},
                        {"CR\r\r", "CRANE", 6, 1},
                        {"DEAD\r\r", "CRANE", 6, 1},
                        {"MIM\r\r", "MILL", 7, 1},
                        {"MIN\r\r", "MINT", 8, 1},
                        {"1\r\r", "ACME", 2, 1},
                        {"\r\r", "ACME", 2, 1},
                        {"B?\r", "B?"},
                        {"CASH\r{esc}", "CASH", 0, 0, key_escape},
                        {"NEW{up}", "NEW", 0, 0, key_up},
                        {"ZINC\r", "ZINC", 5}});
    EXPECT_EQ(row(3), "         ZINC                Name 5");
}

TEST_F(LookingUp, SomeCallersTakeBlankAndNewCodes) {
    field.blank_allowed = true;
    field.program = "OEHD";
    check(customers(), {{"\r", ""}, {"NEW\r", "NEW"}});
}

TEST_F(LookingUp, StepsVisitEveryCodeOnceInBothDirections) {
    const Catalogue catalogue = customers();
    const std::vector<std::string> codes = {"ACME", "BOLT", "CRANE", "MILL", "MINT", "ZINC"};
    // Each step waits for the code that the key before it brought up. Behind either end the field
    // shows asterisks, and one more step in that direction rings, which makes two bells for the
    // round trip.
    Script script = {{"", "{f4}"}};
    for (const std::string& code : codes) script.push_back({code, "{f4}"});
    script.push_back({"******", "{f4}{f3}"});
    for (auto code = codes.rbegin(); code != codes.rend(); ++code) script.push_back({*code, "{f3}"});
    play(script + Script{{"******", "{f3}{esc}"}}, [&] { return SPSCROLL(station, catalogue, field); });
    EXPECT_EQ(terminal.bells, 2);
    EXPECT_EQ(row(3), "");

    // Stepping from a code that is not on file goes to its neighbours, past the deleted DEAD.
    check(catalogue, {{"D{f3}\r", "CRANE", 6}, {"D{f4}\r", "MILL", 7}});
}

TEST_F(LookingUp, TheListKeyChoosesStepsOrLeavesByTheNumberOfCodes) {
    // Six codes are enough for a list window, and Escape in it still takes the highlighted MINT.
    check(customers(), {{"{f2}{down}{down}\r", "CRANE", 6}, {"MIN{f2}{esc}", "MINT", 8}});
    // Three codes are too few for a window, so the key steps from 01 to 02. With no codes at all,
    // it leaves the field.
    check(catalogue_of({{"01", "East"}, {"02", "West"}, {"03", "North"}}, 2, ""), {{"01{f2}\r", "02", 2}});
    check(catalogue_of({}, 2, ""), {{"{f2}", "", 0, 0, key_lookup}, {"A\r{f3}{esc}", "", 0, 1, key_escape}});
}

TEST_F(LookingUp, AnItemFieldKeepsToItsLocation) {
    const Catalogue catalogue = items();
    // GEAR exists at location 02 alone, so a field for 01 rings and goes on to NUT. The list shows
    // the keys of all locations: its second row is BOLT at 02, yet the result is record 2, the one
    // at 01. The third row is GEAR, which has no record at 01 and comes back with 0.
    check({{"BOLT\r", "BOLT", 2},
           {"NUT{down}", "NUT", 5, 0, key_down},
           {"GEAR{down}\r", "NUT", 5, 1},
           {"TAP\r\r", "SCREW", 6, 1},
           {"B?\r\r", "BOLT", 2, 1},
           {"NON\r", "NON"},
           {"{f4}{f4}{f4}{f4}\r", "SCREW", 6},
           {"OAR{f3}\r", "NUT", 5},
           {"NUT{f3}{f3}\r", "BOLT", 2},
           {"{f2}{down}\r", "BOLT", 2},
           {"{f2}{down}{down}\r", "GEAR"}},
          [&] { return SPSCROID(station, catalogue, field, "01"); });
    check({{"BOLT{f2}", "BOLT", 3, 0, key_lookup}},
          [&] { return SPSCROIN(station, catalogue, field, "02"); });
}

TEST_F(LookingUp, AnItemFieldWithNoCodeToOfferSaysTheItemIsNotOnFile) {
    const Catalogue catalogue = items();
    check({{"NOSUCH\r{esc}", "NOSUCH", 0, 1, key_escape}},
          [&] { return SPSCROID(station, catalogue, field, "03"); });
    // Nine blanks, six letters and fourteen blanks put the message in column 30, where the
    // description would stand.
    EXPECT_EQ(row(3), blanks(9) + "NOSUCH" + blanks(14) + "Item not on file.");
}

TEST_F(LookingUp, AnItemOfSeveralLocationsIsOneStepOfTheGeneralField) {
    Catalogue catalogue = items();
    // Comparing the first twelve bytes drops the location, so both BOLT entries are one step and
    // the second step reaches GEAR.
    catalogue.index.file = catalogue.index.file->with_key_width(12);
    check(catalogue, {{"{f4}{f4}\r", "GEAR", 4}});
}

}  // namespace
}  // namespace torvanek
