/*
 * Checks the raising and lowering of quoted special prices in three steps: the arithmetic for one
 * price, the choice of rows, and whole runs of OEAJ on a scripted terminal. The runs start from
 * three stored rows, BAKER's bolts at 8 and ACME's bolts at 0 and nuts at 2.25. Afterwards they
 * compare stored_prices(), which lists the prices in file order with -1 for a record no longer in
 * use. A price of 0 means that the row quotes none, and it must stay 0.
 */
#include "pricing/adjustment/adjustment.h"

#include "pricing/adjustment/price_adjustment.h"
#include "records/parameters/system_parameters.h"
#include "tests/pricing/pricing_test.h"

namespace torvanek::pricing {
namespace {

using testing::ElementsAre;
using enum PriceChange::Kind;

TEST(AdjustedPrice, IsRoundedToTheChosenDecimalsAndStaysWithinWhatThePricingTableTakes) {
    const struct {
        double price;
        // Kind, amount and decimals. 19.99 plus 10 percent is 21.989, which two decimals turn into
        // 21.99. Five decimals count as four, so 2.23456 becomes 2.2346. 1.005 must round up to
        // 1.01 although the nearest double lies just below it. Results are held between 0 and
        // 9,999,999.
        PriceChange change;
        double adjusted;
    } cases[] = {{19.99, {percentage, 10, 2}, 21.99},
                 {19.99, {percentage, 10, 3}, 21.989},
                 {19.99, {percentage, -100, 2}, 0},
                 {3, {fixed_amount, -5, 2}, 0},
                 {1.23456, {fixed_amount, 1, 5}, 2.2346},
                 {1, {fixed_amount, 0.005, 2}, 1.01},
                 {5'000'000, {percentage, 100, 2}, 9'999'999},
                 {9'999'998, {fixed_amount, 1, 2}, 9'999'999},
                 {19.99, {percentage, 99'999'999, 2}, 9'999'999}};
    for (const auto& [price, change, adjusted] : cases) EXPECT_EQ(adjusted_price(price, change), adjusted);
}

TEST(Adjustment, SelectsOnlyQuotedRowsThatLieWhollyInside) {
    const Adjustment adjustment = {.bill_tos = {{"B     ", "U     "}},
                                   .division = {"01"},
                                   .profit_center = {"02"},
                                   .items = {{"BOLT        ", "NUT         "}},
                                   .product_line = "HW"};
    const SpecialPrice selected = {"X", "TYPE07", "01", "02", "H??", "BOLT", "NUT", 0, 5};
    EXPECT_TRUE(adjustment.selects(selected));

    // Each change moves the row outside in one respect. A row from AXE, up to SAW or for all
    // divisions also prices things that were not selected, so it must be left alone.
    void (*const differences[])(SpecialPrice&) = {
        [](SpecialPrice& row) { row.owner_code = "ACME"; },
        [](SpecialPrice& row) { row.division = every_division; },
        [](SpecialPrice& row) { row.profit_center = every_profit_center; },
        [](SpecialPrice& row) { row.product_line_pattern = "H?X"; },
        [](SpecialPrice& row) { row.from_item = "AXE"; },
        [](SpecialPrice& row) { row.to_item = "SAW"; },
        [](SpecialPrice& row) { row.special_price = 0; }};
    for (const auto& differ : differences) {
        SpecialPrice row = selected;
        differ(row);
        // The number printed is the index of the difference that went wrong.
        EXPECT_FALSE(adjustment.selects(row)) << &differ - differences;
    }
}

struct Adjusting : PricingTest {
    Adjusting() {
        // BAKER is stored first, so its price leads in stored_prices() although ACME sorts before
        // it.
        put_table(owner("BAKER"), {quote("BOLT", 8)});
        put_table(owner("ACME"), {quote("BOLT", 0), quote("NUT", 2.25)});
    }

    /// Runs the adjustment, which ends by saying how many prices it changed.
    std::string adjust(const Script& script, const std::string& changed) {
        return run("OEAJ", OEAJ, script + Script{{changed, " "}});
    }
};

TEST_F(Adjusting, AFixedAmountLeavesRowsWithoutAQuotedPriceAlone) {
    EXPECT_EQ(adjust({{"Specify bill to code to start?", "ACME\r" + enter(6)},
                      {"Enter 'P'ercentage or 'F'ixed amount.", "XF"},
                      {"Enter positive amount to increase", "0\r1.505\r"},
                      {"Increase price by 1.505 dollars.", "62"},
                      {"Rounding to the nearest cent", "Y"}},
                     "1 price was changed."),
              "MENU");
    // 2.25 and 1.505 make 3.755, which rounds to 3.76. X, the amount 0 and six decimals were each
    // refused before a valid answer was taken.
    EXPECT_THAT(stored_prices(), ElementsAre(8, 0, 3.76));
    EXPECT_EQ(
        text_at({8, 3}, 75),
        "\xBA ACME   \xBA All    \xBA NUT          \xBA NUT          \xBA      2.250 \xBA      3.760 \xBA");
    EXPECT_EQ(shared.calling_program, "OEAJ");
}

TEST_F(Adjusting, TheOnlyDivisionAndItsOnlyProfitCentreTakeInTheRowsForAll) {
    put_table(owner("BAKER"), {quote("BOLT", 8)}, {every_division, "01"});
    // One row replaces ACME's two, so the record of the second falls free and shows as -1 below.
    put_table(owner("ACME"), {quote("BOLT", 4)}, {"01", "01"});
    // While there are other divisions, BAKER's row for all of them reaches beyond 01, so only
    // ACME's 4 becomes 5.
    adjust({{"", enter(2) + "01" + enter(4) + "F1\r2Y"}}, "1 price was changed.");
    EXPECT_THAT(stored_prices(), ElementsAre(8, 5, -1));

    company.set_divisions({shared.division_records.front()});
    // With 01 as the only division, a row for all divisions lies wholly inside it, and BAKER's
    // price rises too. Five Enters now lead to the F where seven answers were needed before.
    adjust({{"", enter(2)}, {"Select division '01'.", enter(3) + "F1\r2Y"}}, "2 prices were changed.");
    EXPECT_THAT(stored_prices(), ElementsAre(9, 6, -1));

    // A new office quotes its prices for all divisions and all profit centres.
    put_table(owner("BAKER"), {quote("BOLT", 10)});
    adjust({{"", enter(2)}, {"Select profit center '01'.", enter(3) + "P5\r2Y"}}, "2 prices were changed.");
    EXPECT_THAT(stored_prices(), ElementsAre(10.5, 6.3, -1));
}

TEST_F(Adjusting, NothingChangesWithoutAnAmountOrAfterEsc) {
    shared.print_to_screen = true;
    // A finished run goes on to SCRP when printing to the screen, but this one is left with {esc}
    // and returns to MENU.
    EXPECT_EQ(run("OEAJ", OEAJ, {{"", "{end}2Y"}, {"No percentage or amount was given.", " {esc}"}}), "MENU");
    EXPECT_THAT(stored_prices(), ElementsAre(8, 0, 2.25));

    // CASH quotes no prices, and a price that rounds back to what it was is not changed.
    EXPECT_EQ(adjust({{"", "CASH\r" + enter(6) + "P10\r2Y"}}, "No price was changed."), "SCRP");
    // 8 plus 0.01 percent is 8.0008, which is 8.00 again at two decimals.
    EXPECT_EQ(adjust({{"", "BAKER\r" + enter(6) + "P0.01\r2Y"}}, "No price was changed."), "SCRP");
    EXPECT_THAT(stored_prices(), ElementsAre(8, 0, 2.25));

    // Three decimals are chosen so that 2.25 less 10 percent can be stored as 2.025.
    EXPECT_EQ(adjust({{"", enter(7) + "P-10\r"}, {"Decrease price by 10 percents.", "3Y"}},
                     "2 prices were changed."),
              "SCRP");
    EXPECT_THAT(stored_prices(), ElementsAre(7.2, 0, 2.025));
}

TEST_F(Adjusting, EachQuotedRowOfALongFileChangesOnce) {
    std::vector<SpecialPrice> rows;
    std::vector<double> expected = {9, 0, 3.25};
    for (int row = 0; row < 1000; ++row) {
        // The numbers 0 to 999 make 142 full sevens and six more, which gives 286 zeros. The other
        // 714 rows and the two quoted rows of the fixture make the 716 expected.
        const double price = row % 7 < 2 ? 0 : row;
        rows.push_back(quote("BOLT", price));
        expected.push_back(price == 0 ? 0 : price + 1);
    }
    put_table(owner("CASH"), rows);
    // Two in seven of the thousand are 0, as are those of ACME's bolts.
    adjust({{"", enter(7) + "F1\r2Y"}}, "716 prices were changed.");
    EXPECT_EQ(stored_prices(), expected);
}

TEST_F(Adjusting, PricesAreNeverHalfAdjusted) {
    for (int changes = 0;; ++changes) {
        // Read anew in each round, because a round whose changes survived the failure has already
        // raised both prices by 1.
        const double before = stored_prices()[0];
        disk.fail_after(changes);
        try {
            adjust({{"", enter(7) + "F1\r2Y"}}, "2 prices were changed.");
        } catch (const Fault&) {
        }
        // Each round lets one more change reach the disk. Once a run finishes without meeting the
        // failure, every point of interruption has been tried.
        if (!disk.failure_reached()) break;
        disk.repair();
        station.files.recover();
        const std::vector<double> prices = stored_prices();
        EXPECT_THAT(prices[0], testing::AnyOf(before, before + 1));
        // 8 and 2.25 lie 5.75 apart and must rise together. If only one had changed, the gap would
        // be 6.75 or 4.75.
        EXPECT_EQ(prices[0] - prices[2], 5.75) << changes;
    }
    disk.repair();
}

}  // namespace
}  // namespace torvanek::pricing
