/*
 * Checks the field that picks a two-character code from a list in memory, and the division and
 * profit center lists built from the shared division records. The picking tests type keys, then
 * compare the code, the bells and the description on the screen. The last test needs no terminal
 * and works on a shared block of its own.
 */
#include "library/lookup/division_lists.h"
#include "tests/support/test_station.h"

namespace torvanek {
namespace {

struct Picking : StationTest {
    PickEntry pick(const std::string& keys) {
        terminal.bells = 0;
        return play({{"", keys}}, [&] { return SPISCROL(station, list, field); });
    }

    PickList list = {
        {"AB", "Alberta"}, {"BC", "Coast  "}, {"NB", "Fundy  "}, {"NS", "Scotia "}, {"PE", "Island "}};
    PickField field = {.at = {5, 10}, .description_at = {5, 20}};
};

TEST_F(Picking, StepsAndOffersTheNearestCode) {
    const struct {
        std::string keys, code;
        int bells;
    } cases[] = {
        {"bc\r", "BC", 0},     {"{f4}\r", "AB", 0},   {"{f3}\r", "PE", 0},   {"{f4}{f4}{f4}{f3}\r", "BC", 0},
        {"AB{f3}\r", "AB", 0}, {"PE{f4}\r", "PE", 0}, {"NF{f3}\r", "NB", 0}, {"NF{f4}\r", "NS", 0},
        {"AA{f3}\r", "AB", 0}, {"NF\r\r", "NB", 1},   {"NA\r\r", "NB", 1},   {"MB\r\r", "BC", 1},
        {"ZZ\r\r", "PE", 1},   {"\r\r", "AB", 1}};
    for (const auto& [keys, code, bells] : cases) {
        const PickEntry entry = pick(keys);
        EXPECT_EQ(entry.code, code) << keys;
        EXPECT_EQ(terminal.bells, bells) << keys;
        // An entry without an index would throw here, so this also proves that a code of the list
        // was found.
        EXPECT_EQ(text_at({5, 20}, 7), list.at(entry.index.value()).description) << keys;
    }
}

TEST_F(Picking, SomeEntriesEndItWithoutACodeOfTheList) {
    EXPECT_EQ(pick("ZZ{up}").key, key_up);
    EXPECT_FALSE(pick("N?\r").found());
    field.program = "RCTR";
    // The code comes back padded to two characters.
    EXPECT_EQ(pick("Z\r").code, "Z ");
}

TEST_F(Picking, AnEmptyListTakesOnlyABlank) {
    list.clear();
    field.blank_allowed = true;
    // The A is not accepted, or the field would end there instead of with two blanks.
    EXPECT_EQ(pick("{f3}{f4}A\r\t\r").code, "  ");
}

TEST(DivisionLists, HoldEachCodeOnceInOrder) {
    SHAREDBLOCK shared;
    // Division 02 appears twice and out of order. Its first record supplies the name West, while
    // its two profit centers are listed as 15 and 20.
    shared.division_records = {{"02", "West", 7.00004, 6, "20", "Yard"},
                               {"01", "East", 8, 7, "10", "Shop"},
                               {"02", "Again", 9, 9, "15", "Dock"}};
    const PickList divisions = division_list(shared), centers = profit_center_list(shared, "02");
    ASSERT_EQ(divisions.size(), 2U);
    EXPECT_EQ(divisions[1].code + trim(divisions[1].description), "02West");
    ASSERT_EQ(centers.size(), 2U);
    EXPECT_EQ(centers[0].code + trim(centers[0].description), "15Dock");
    // Both codes exist, but not together in one record.
    EXPECT_EQ(find_division(shared, "01", "20"), nullptr);

    set_current_division(shared, *find_division(shared, "02"));
    EXPECT_EQ(shared.current_division_name, "West");
    // The rate 7.00004 has to be rounded on the way, as a float can tell it from 7.
    EXPECT_EQ(shared.division_tax1_rate, 7.0F);
}

}  // namespace
}  // namespace torvanek
