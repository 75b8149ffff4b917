/*
 * Runs OEIT on a scripted terminal to keep the quantity breaks of one item in one division or in
 * all of them, then reads IVSPITEM back. Most tests go through keep(), which picks BOLT in
 * division 01, plays the test's steps and leaves at the next division prompt. The breaks are read
 * back as one table or, where the reuse of records matters, in file order.
 */
#include "pricing/item_breaks/item_breaks.h"

#include "tests/pricing/pricing_test.h"

namespace torvanek::pricing {
namespace {

using testing::ElementsAre;

struct ItemBreaks : PricingTest {
    /// Works on BOLT in division 01, and leaves.
    void keep(const Script& script) {
        run("OEIT", OEIT,
            Script{{"Division: 01 -", "\r"}, {"Inventory:", "BOLT\r"}} + script +
                Script{{"Division:", "{esc}"}});
    }

    std::vector<float> quantities(const BreakTable& table) {
        std::vector<float> found;
        // Reads the breaks in the order of the table, which need not be the order of their records
        // in the file.
        for (const PriceBreak& stored : read_break_table(IVSPITEM(station), table))
            found.push_back(stored.break_qty);
        return found;
    }

    const BreakTable bolts = {"01", "BOLT"};
    const Step update = {"On file, do you wish to 'U'pdate, 'D'elete, or do 'N'othing?", "u"};
    const Step confirm = {"Are all the entries correct", "Y"};
};

TEST_F(ItemBreaks, ATableForAllDivisionsIsTypedWithinItsLimits) {
    const auto check_screen = [&] {
        EXPECT_THAT(row(1), testing::ContainsRegex("Division ALL +Inventory NUT "));
        EXPECT_EQ(text_at({7, 16}, 10), "999,999.00");
        EXPECT_EQ(text_at({7, 54}, 12), "    1,234.50");
    };
    // Clearing the division selects all of them. The quantities 0 and 1000000 and the prices -1
    // and 10000000 are refused, and the 5 begun on the third line is dropped by {up}.
    EXPECT_EQ(run("OEIT", OEIT,
                  {{"for all divisions.", "\t\r"},
                   {"Inventory:", "NUT\r"},
                   on_row(1, 6, "0\r1000000\r10\r-1\r10000000\r\r"),
                   on_row(1, 7, "999999\r1234.5\r"),
                   {"", "5{up}{esc}", check_screen},
                   confirm,
                   {"Division: 01 -", "\r"},
                   {"Inventory: NUT", "{esc}"}}),
              "MENU");
    // Unlike the customer tables, this program refuses a value without ringing.
    EXPECT_EQ(terminal.bells, 0);
    EXPECT_EQ(shared.calling_program, "OEIT");
    EXPECT_THAT(quantities({every_division, "NUT"}), ElementsAre(10, 999999));
}

TEST_F(ItemBreaks, PagingInsertingAndDeleting) {
    put_breaks(bolts, one_to(20));
    keep({update,
          {"", "{pgdn}",
           [&] {
               EXPECT_EQ(text_at({5, 16}, 10), "     16.00");
           }},
          on_row(2, 6, "{end}"),
          on_row(2, 9, "{f6}{home}{pgdn}{up}"),
          on_row(1, 6, "\t.5{down}{f5}"),
          on_row(1, 7, "1.5\r9\r{f6}{f5}{esc}"),
          {"Are all the entries correct", "N"},
          on_row(1, 6, "{esc}"),
          confirm});
    EXPECT_THAT(quantities(bolts),
                ElementsAre(0.5, 1.5, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19));
}

TEST_F(ItemBreaks, ATableOf319BreaksOpensOnItsLastPageAndAFullOneNotAtAll) {
    put_breaks(bolts, one_to(319));
    keep({update, on_row(20, 6, "{end}"), on_row(20, 20, "{down}"), on_row(20, 21, "400\r\r"), confirm});
    EXPECT_EQ(quantities(bolts).size(), 320U);
    EXPECT_EQ(quantities(bolts).back(), 400);

    put_breaks(bolts, one_to(320));
    const auto before = folder.read("IVSPITEM.RND");
    keep({update});
    EXPECT_EQ(folder.read("IVSPITEM.RND"), before);
}

TEST_F(ItemBreaks, TypedValuesAreStoredAsTyped) {
    keep({on_row(1, 6, "1.23456789\r0.1234567891\r{esc}"), confirm});
    const std::vector<PriceBreak> stored = read_break_table(IVSPITEM(station), bolts);
    ASSERT_EQ(stored.size(), 1U);
    // The quantity is stored as a float and the price as a double, so only the price keeps all ten
    // decimals.
    EXPECT_EQ(stored[0].break_qty, 1.23456789F);
    EXPECT_EQ(stored[0].break_price, 0.1234567891);
}

TEST_F(ItemBreaks, AQuantityIsShownUnlessItIsNoneToFiveDecimals) {
    put_breaks(bolts, {1, 0.00004F, 0.000004F});
    keep({update,
          {"", "{esc}",
           [&] {
               // 0.00004 is still something at five decimals, so it shows as 0.00. 0.000004 rounds
               // to nothing there and leaves the field blank, although its price is shown.
               EXPECT_EQ(text_at({7, 16}, 10), "      0.00");
               EXPECT_EQ(text_at({8, 16}, 10), std::string(10, ' '));
               EXPECT_EQ(text_at({8, 54}, 12), "      100.00");
           }},
          confirm});
}

TEST_F(ItemBreaks, ADeletedTableLeavesItsRecordsToTheNextSave) {
    put_breaks(bolts, {1, 2});
    put_breaks({every_division, "BOLT"}, {7});
    keep({{"On file", "XD"}, {"want to delete this record", "N"}, {"On file", "N"}});
    EXPECT_THAT(quantities(bolts), ElementsAre(1, 2));
    keep({{"On file", "D"}, {"want to delete this record", "Y"}});
    keep({on_row(1, 6, "3\r\r4\r\r5\r\r{esc}"), confirm});

    std::vector<float> in_file;
    for (const auto& [record, stored] : IVSPITEM(station).all()) in_file.push_back(stored.break_qty);
    // 3 and 4 take the two freed records. The 7 for all divisions keeps its place, so the 5 comes
    // after it.
    EXPECT_THAT(in_file, ElementsAre(3, 4, 7, 5));
}

TEST_F(ItemBreaks, AFullFileRefusesTheSaveAndKeepsTheOldTable) {
    put_breaks(bolts, {1});
    fill(IVSPITEM(station));
    // Changing 1 to 2 would fit, but the added 3 needs a record that the full file lacks, so the
    // change is not saved either.
    keep({update, {"", "\t2\r\r3\r\r{esc}"}, confirm, {"IVSPITEM.RND is full. Nothing was saved.", " "}});
    EXPECT_THAT(quantities(bolts), ElementsAre(1));
}

}  // namespace
}  // namespace torvanek::pricing
