/*
 * Runs OECT on a scripted terminal to type, change, delete and save the special prices of a
 * customer or a customer type, then reads IVSPCUST back. Scripts are joined from the fixture's
 * parts: choose a table, update it, type rows, save and leave. Two views of the result matter:
 * stored_prices() lists the file in record order, with -1 for a freed record, while
 * LoadPricingRows() returns the table of one owner. The last tests check that a refused or
 * interrupted save leaves a whole table behind.
 */
#include "pricing/customer_tables/customer_tables.h"

#include "records/customers/customer_type.h"
#include "tests/pricing/pricing_test.h"

namespace torvanek::pricing {
namespace {

using testing::ElementsAre;

struct CustomerTables : PricingTest {
    std::string keep(const Script& script) { return run("OECT", OECT, script); }

    static Script choose(const std::string& bill_to, const std::string& ship_to = "") {
        return {{"Enter bill to code:", bill_to + "\r"}, {"Enter ship to code:", ship_to + "\r"}};
    }

    // The seven Enters answer the pattern, the first and last item, an empty minimum quantity, the
    // price and the two discounts. The same item is typed at both ends, so the row covers just
    // that one.
    static std::string typed_row(const std::string& item, const std::string& price) {
        return "???\r" + item + "\r" + item + "\r\r" + price + enter(3);
    }

    /// ACME's table, with the prices 1 to `count`.
    void put_rows(int count) {
        std::vector<SpecialPrice> rows;
        for (const float price : one_to(count)) rows.push_back(quote("BOLT", price));
        put_table(owner("ACME"), rows);
    }

    RecordNumber add_type(std::string_view name) {
        return company.add(ARTYPE(station), {.type_name = name, .pricing_method = "7"});
    }

    const Script update = choose("ACME") + Script{{"Do you wish to", "1"}};
    const Script save = {{"Are all the entries correct", "Y"}, {"Saved customer pricing table.", " "}};
    const Script leave = {{"Enter bill to code:", "{esc}"}};
};

TEST_F(CustomerTables, RowsAreTypedShownAndSaved) {
    const auto check_screen = [&] {
        EXPECT_THAT(row(1), testing::ContainsRegex("Bill ACME +Ship DEPOT +Division ALL +Profit Center 01 "));
        EXPECT_EQ(text_at({5, 36}, 19), "     2.5\xB3   12.3456");
        EXPECT_EQ(text_at({6, 65}, 10), "      0.50");
    };
    // The first row gives a percentage, so no discount amount is asked and six Enters finish it.
    // The second has no price, so it needs a price level: 5 is refused and 2 is taken. The third
    // is only begun, and {esc} drops it.
    EXPECT_EQ(keep(choose("ACME", "DEPOT") +
                   Script{{"use '?' as wild card", "h?\rBOLT\rNUT\r2.5\r12.3456\r10\r"},
                          {"use '?' as wild card", "SVC\rLABOUR\rLABOUR\r\r\r\r.5\r"},
                          {"Price to be retrieved from product price level 0 to 4.", "52"},
                          {"use '?' as wild card", "HW{esc}", check_screen}} +
                   save + Script{{"Enter bill to code:", "END\r"}}),
              "MENU");
    EXPECT_EQ(shared.calling_program, "OECT");

    const auto rows = LoadPricingRows(station, owner("ACME", "DEPOT"));
    ASSERT_EQ(rows.size(), 2U);
    // The start of the row as it is stored: six characters for the ship to code, six for the bill
    // to code, two each for division and profit center, three for the product line and twelve for
    // each item. The typed h? is kept in capitals.
    EXPECT_EQ(std::bit_cast<Text<70>>(rows[0]).view().substr(0, 43),
              "DEPOT ACME  ><01H? BOLT        NUT         ");
    EXPECT_EQ(rows[0].minimum_qty, 2.5);
    EXPECT_EQ(rows[0].special_price, 12.3456);
    EXPECT_EQ(rows[0].discount_percent, 10);
    EXPECT_EQ(rows[0].price_level, "0");
    EXPECT_EQ(rows[1].discount_amount, 0.5);
    EXPECT_EQ(rows[1].price_level, "2");
}

TEST_F(CustomerTables, WhatIsOutOfBoundsIsAskedAgain) {
    put_table(owner("ACME"), {quote("NUT", 1)});
    keep(Script{{"Enter bill to code:", "DEPOT\r"}, {"'DEPOT ' is not a bill to code.", " "}} + update +
         Script{{"", "\t\r\r"}, {"", "\r\tBOLT\r\r"}, {"", "100000\r99999\r\t-1\r\t7\r101\r100\r{esc}"}} +
         save + leave);
    // One bell each for the unknown bill to code, the emptied field, the item range that would end
    // before it starts, the quantity 100000, the price -1 and the percentage 101.
    EXPECT_EQ(terminal.bells, 6);
    const SpecialPrice saved = LoadPricingRows(station, owner("ACME")).at(0);
    // The range starts at NUT, so BOLT could not end it and the old value stayed.
    EXPECT_EQ(saved.to_item, "NUT");
    EXPECT_EQ(saved.minimum_qty, 99999);
    EXPECT_EQ(saved.special_price, 7);
    EXPECT_EQ(saved.discount_percent, 100);
}

TEST_F(CustomerTables, PagesOverlapAndRowsAreInsertedAndDeleted) {
    put_rows(20);
    keep(update +
         Script{on_row(2, 6, "{pgdn}{up}"),
                on_row(1, 21, "{down}{end}"),
                on_row(2, 8, "{f6}"),
                on_row(2, 6, "{pgup}{down}{f5}"),
                on_row(1, 5, "\tXX{down}" + typed_row("NUT", "99")),
                on_row(1, 7, "{f5}{esc}"),
                {"Are all the entries correct", "N"},
                on_row(1, 5, "{esc}")} +
         save + leave);
    EXPECT_THAT(stored_prices(),
                ElementsAre(1, 99, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19));
    // The XX typed over the first row's pattern was left with {down} instead of Enter, and it must
    // not be stored.
    EXPECT_EQ(IVSPCUST(station).read(2).product_line_pattern, "???");
}

TEST_F(CustomerTables, ATableIsFullAt320Rows) {
    put_rows(320);
    // Neither {f5} nor {down} on the last row may add a row 321. The seven Enters then pass
    // through row 320 and leave it as it was.
    keep(update + Script{on_row(19, 6, "{f5}{end}"), on_row(20, 20, "{down}" + enter(7))} + save + leave);
    EXPECT_EQ(stored_prices().size(), 320U);
    EXPECT_EQ(stored_prices().back(), 320);
}

TEST_F(CustomerTables, InterleavedTablesReuseFreeRecordsInChainOrder) {
    put_table(owner("ACME"), {quote("BOLT", 1), quote("BOLT", 2)});
    put_table(owner("BAKER"), {quote("BOLT", 50)});
    put_table(owner("ACME", "DEPOT"), {quote("NUT", 11)});
    // ACME's two records are used again for 3 and 4, and the 5 goes behind the rows of the other
    // tables.
    put_table(owner("ACME"), {quote("BOLT", 3), quote("BOLT", 4), quote("BOLT", 5)});
    EXPECT_THAT(stored_prices(), ElementsAre(3, 4, 50, 11, 5));

    keep(choose("ACME") +
         Script{{"Do you wish to", "2"},
                {"want to delete this record", "N"},
                {"Do you wish to", "2"},
                {"want to delete this record", "Y"}} +
         leave);
    EXPECT_THAT(stored_prices(), ElementsAre(-1, -1, 50, 11, -1));
    put_table(owner("ACME", "DEPOT"), {quote("NUT", 12), quote("NUT", 13), quote("NUT", 14)});
    put_table(owner("ACME"), {quote("BOLT", 6), quote("BOLT", 7)});
    // DEPOT's three rows take the first two places, which ACME left, and the fourth, which was
    // DEPOT's own. ACME then gets its old fifth place and one new record at the end.
    EXPECT_THAT(stored_prices(), ElementsAre(12, 13, 50, 14, 6, 7));
}

TEST_F(CustomerTables, AllRowsTakeTheDivisionOfTheSave) {
    shared.single_location = "N";
    put_rows(1);
    // {esc} at the division leads back to the bill to code, so the table is chosen a second time.
    // Its row is not typed again, yet it must be stored under the division chosen then.
    keep(choose("ACME") + Script{{"Division: 01 -", "{esc}"}} + choose("ACME") +
         Script{{"Division: 01 -", "\t02\r"},
                {"Do you wish to", "1"},
                // Division 02 keeps no item, so a row that is begun there could never be finished.
                {"Division 02", "{down}HW\r{esc}{esc}"}} +
         save + leave);
    EXPECT_EQ(IVSPCUST(station).read(2).division, "02");
}

TEST_F(CustomerTables, TypesAreKeptForReceivablesAndTheMenu) {
    const RecordNumber contract = add_type("Contract");
    shared.calling_program = "RCTR";
    // Contract is the only type on file, so no number is asked for and the row can be typed at
    // once. With Trade added, the number 3 has to be given.
    keep(Script{{"wild card", typed_row("BOLT", "8") + "{esc}"}} + save);
    EXPECT_EQ(trim(row(24)), "Returning to accounts receivable menu.  Please wait ...");
    EXPECT_EQ(shared.calling_program, "RCTR");
    // The save notes in the type where its table starts, here at record 2 of the price file.
    EXPECT_EQ(ARTYPE(station).read(contract).first_special_price(), 2);

    add_type("Trade");
    shared.calling_program = "MENU";
    keep(Script{{"Customer type base 7", "1"},
                {"Enter customer type:", "3\r" + typed_row("NUT", "2") + "{esc}"}} +
         save + Script{{"Enter customer type: 3* - Trade", "{esc}"}});
    // A type's table is owned by TYPE and the two-digit number of the type, in the field that
    // otherwise holds a bill to code.
    EXPECT_EQ(IVSPCUST(station).read(2).owner_code, "TYPE02");
    EXPECT_EQ(IVSPCUST(station).read(3).owner_code, "TYPE03");
}

TEST_F(CustomerTables, ATypeThatNowGivesADiscountKeepsIt) {
    const RecordNumber contract = add_type("Contract");
    // Plays another station that changes the type while this one is still at its last question. A
    // save also writes to the type, so it has to look at it again first, or the new discount would
    // be lost.
    const auto change_type = [&] {
        company.change(ARTYPE(station), contract,
                       [](CustomerType& type) { type = {.pricing_method = "2", .discount_percent = 5}; });
    };
    keep({{"Call by", "1" + typed_row("BOLT", "8") + "{esc}"},
          {"Are all the entries correct", "Y", change_type},
          {"Type was changed at another station. Not saved.", " "}});
    EXPECT_EQ(ARTYPE(station).read(contract).discount_percent, 5);
}

TEST_F(CustomerTables, AFullFileRefusesTheSaveAndKeepsTheOldTable) {
    put_rows(1);
    fill(IVSPCUST(station));
    const auto before = company.snapshot();
    // The table grows from one row to two, and the filled file has no record left for the second.
    keep(update +
         Script{{"", "{f5}" + typed_row("NUT", "9") + "{esc}Y"},
                {"IVSPCUST.RND is full. Nothing was saved.", " "}} +
         leave);
    EXPECT_TRUE(company.snapshot() == before);
}

TEST_F(CustomerTables, AFailedSaveLeavesTheOldTableOrTheNew) {
    for (int changes = 0;; ++changes) {
        // Puts the old prices 1 and 2 back before the failure is set, so each round starts from
        // the same table and these writes are not counted.
        put_rows(2);
        disk.fail_after(changes);
        try {
            put_table(owner("ACME"), {quote("NUT", 7), quote("NUT", 8), quote("NUT", 9)});
        } catch (const Fault&) {
        }
        if (!disk.failure_reached()) break;
        disk.repair();
        station.files.recover();
        std::vector<double> prices;
        for (const SpecialPrice& saved : LoadPricingRows(station, owner("ACME")))
            prices.push_back(saved.special_price);
        // A mixture of old and new prices, or a table cut short, matches neither list.
        EXPECT_THAT(prices, testing::AnyOf(ElementsAre(1, 2), ElementsAre(7, 8, 9))) << changes;
    }
    disk.repair();
}

}  // namespace
}  // namespace torvanek::pricing
