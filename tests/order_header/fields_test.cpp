/*
 * Types into single fields of the header and checks which values are accepted, which are refused
 * with a bell, and what Esc and cursor up do on the way. Each test walks to its field with the
 * scripts of the base fixture, saves, and reads the stored document back. Divisions are set up per
 * test where the tax rate depends on them.
 */
#include "tests/order_header/header_test.h"

namespace torvanek::order_header {
namespace {

struct HeaderFields : HeaderTest {
    // Three Enters from the purchase order's number end at the first tax code.
    const Script to_taxes = to_po_number + Script{{"", enter(3)}};
};

TEST_F(HeaderFields, TheDivisionAndProfitCentreSetTheFirstTaxRate) {
    company.set_divisions({{.division = "01", .tax1_rate = 8, .profit_center = "01"},
                           {.division = "02", .tax1_rate = 5, .profit_center = "AA"},
                           {.division = "02", .tax1_rate = 6, .profit_center = "BB"}});
    // Code 77 is on no division. Entering 02 first brings up the 6% of its BB row, and AA then
    // brings 5%. ZZ is left with Esc, so AA and its rate stay.
    work(customer("ACME") +
         Script{{"Enter division: 01", "\t77{down}\t02\r"},
                {" 6.000%", "\tAA\r"},
                {"What is the order date?", "{up}"},
                {"Enter profit center: AA", "\tZZ"}} +
         confirm());
    EXPECT_EQ(saved().division, "02");
    EXPECT_EQ(saved().profit_center, "AA");
    EXPECT_EQ(saved().tax1_rate, 5);
}

TEST_F(HeaderFields, EscAtTheDivisionLeavesOneOfItsProfitCentresAndThatOnesRate) {
    company.set_divisions({{.division = "01", .tax1_rate = 8, .profit_center = "01"},
                           {.division = "01", .tax1_rate = 9, .profit_center = "02"},
                           {.division = "02", .tax1_rate = 5, .profit_center = "AA"},
                           {.division = "02", .tax1_rate = 6, .profit_center = "BB"}});
    work(customer("ACME") + confirm());
    EXPECT_EQ(saved().profit_center, "01");
    EXPECT_EQ(saved().tax1_rate, 8);

    // Esc follows the new division at once, without a profit centre being chosen. The old centre
    // 01 doesn't exist in division 02, so its first row, AA at 5%, takes over.
    work(act_on("ACME", "1001", "1") + Script{{"Enter division", "\t02"}} + confirm());
    EXPECT_EQ(saved().profit_center, "AA");
    EXPECT_EQ(saved().tax1_rate, 5);
}

TEST_F(HeaderFields, CursorUpPassesOverWhatIsNotAsked) {
    // The tax rates are passed over in both directions. From the order date {up} lands on the
    // division, not the profit centre, and {up} on the division stays there.
    work(customer("YANKEE") + to_taxes +
         Script{{"'C' if based on cost", "\r"},
                {"'I' for included", "\r{up}"},
                {"'I' for included", "{up}"},
                {"'C' if based on cost", "{up}{up}{up}{up}"},
                {"What is the order date?", "{up}"},
                {"Enter division", "{up}"},
                {"Enter division", "\r"}} +
         confirm());
    EXPECT_EQ(saved().tax2_rate, 0);
}

TEST_F(HeaderFields, WrongCodesAndRatesRingTheBell) {
    work(customer("YANKEE") + to_taxes +
         Script{{"'C' if based on cost", "\t\rcost\r"},
                {"Cost", "\t100.01\r\t-1\r\t100\r"},
                {"'I' for included", "\tincluded\r"},
                {"Included", "\t6.5" + enter(5)},
                {"PPD-Prepaid", "\tXXX\r\tn/a\r{down}Last\r"},
                {"Are the entries correct", "Y"}});
    // The four are the empty tax code, 100.01, -1 and XXX. A rate of exactly 100 is allowed, and
    // of a word such as "cost" just the first letter is kept.
    EXPECT_EQ(terminal.bells, 4);
    EXPECT_EQ(saved().tax1_code, "C");
    EXPECT_EQ(saved().tax1_rate, 100);
    EXPECT_EQ(saved().tax2_code, "I");
    EXPECT_EQ(saved().tax2_rate, 6.5);
    EXPECT_EQ(saved().delivery_terms, "N/A");
    EXPECT_EQ(saved().comment, "Last");
}

TEST_F(HeaderFields, AnExemptionClearsTheRate) {
    // Anything but a known letter is kept as the exemption's number, and no rate is asked for.
    work(customer("ACME") + to_taxes +
         Script{{"'C' if based on cost", "\t12345\r"}, {"'I' for included", "\r"}} + confirm());
    EXPECT_EQ(saved().tax1_code, "12345");
    EXPECT_EQ(saved().tax1_rate, 0);
}

TEST_F(HeaderFields, ACashSaleIsAskedForItsAddresses) {
    // Four Enters lead from the name over the address lines to the postal code; the bill-to name
    // follows it.
    work(customer("CASH") + to_po_number + Script{{"", "\tWalk In" + enter(4) + "\tk1a\rPayer"}} + confirm());
    EXPECT_EQ(saved().ship_to_name, "Walk In");
    EXPECT_EQ(saved().ship_to_postal_code, "K1A");
    EXPECT_EQ(saved().bill_to_name, "Payer");
}

}  // namespace
}  // namespace torvanek::order_header
