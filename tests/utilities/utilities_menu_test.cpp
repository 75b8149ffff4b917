/*
 * Tests the order entry utilities: handing over to other programs, the order number, the invoice
 * number series and the correction of margins. Each act chooses one action and leaves the menu
 * with 8, after which a test reads the files themselves to see what was stored. The margin tests
 * add a posted invoice and a month of sales, because a correction has to change both by the same
 * amounts.
 */
#include "utilities/utilities_menu.h"

#include "records/orders/documents.h"
#include "tests/support/company_test.h"
#include "utilities/margins/margin_figures.h"
#include "utilities/series/series_file.h"

namespace torvanek::utilities {
namespace {

using testing::ElementsAre;

struct Utilities : CompanyTest {
    void act(const std::string& action, const Script& script) {
        EXPECT_EQ(run("OEMN", OEMN, Script{{menu, action}} + script + Script{{menu, "8"}}), "MENU");
    }

    // Gives each live series as its division and profit center patterns and its next number, in
    // the order of the file.
    std::vector<std::string> series() {
        std::vector<std::string> texts;
        for (const InvoiceSeries& one : live_series(ARINVNUM(station))) {
            texts.push_back(one.division_pattern.str() + one.profit_center_pattern.str() + " " +
                            std::to_string(one.next_number()));
        }
        return texts;
    }

    const std::string menu = "Order Entry Utilities Menu";
    const Step all_correct = {"Are all the entries correct", "Y"};
};

TEST_F(Utilities, HandsOver) {
    EXPECT_EQ(run("OEMN", OEMN, {{menu, "4"}}), "OEFM");
    EXPECT_EQ(run("OEMN", OEMN, {{menu, "6"}}), "OEAJ");
    EXPECT_EQ(run("OEMN", OEMN, {{menu, "M"}}), "MENU");
    EXPECT_EQ(shared.run_mode, "ROOTMENU");
    EXPECT_EQ(shared.calling_program, "OEMN");

    // With another program as the caller, OEMN opens the invoice numbers at once and returns to
    // that caller, without showing its own menu.
    shared.calling_program = "PTMN";
    EXPECT_EQ(run("OEMN", OEMN, {{"Initialize Invoice Numbers", "{esc}"}, all_correct}), "PTMN");
    EXPECT_EQ(shared.calling_program, "PTMN");
    shared.user_level = "7";
    EXPECT_EQ(run("OEMN", OEMN, {{"not authorized", " "}}), master_program);
}

TEST_F(Utilities, SetsTheOrderNumberAndTheAgingOption) {
    act("1", {{"order number? 1001", "\t999999\r"}, {"change number to '999999'", "Y"}});
    EXPECT_EQ(next_order_number(ARCUSTS(station)), 999999);
    act("1", {{"order number? 1*", "\t50\r"}, {"change number to '50'", "N"}});
    // The 50 was declined, so what stands is the 1 that the question offered after 999999.
    EXPECT_EQ(next_order_number(ARCUSTS(station)), 1);

    act("3", {{"display aging information", "n"}});
    EXPECT_FALSE(ARINVNUM(station).header().shows_aging());
    EXPECT_EQ(series().size(), 1U);
}

TEST_F(Utilities, AddsInsertsAndDeletesSeries) {
    // Only these divisions and profit centers exist for the entries typed below; the name "Docks"
    // is what the script waits for to know that 02 and 02 were found.
    company.set_divisions({{.division = "01", .profit_center = "01"},
                           {.division = "02", .profit_center = "01"},
                           {.division = "02", .profit_center = "02", .profit_center_name = "Docks"}});
    // The numbers 0, 0.3 and -5 are typed one after another and none of them stays; 999999 does.
    // No number is typed for 0202, which is stored with 1.
    act("2", {{"Enter division, use", "{down}01\r"},
              {"Enter the next invoice number.", "\t0\r\t0.3\r\t-5\r\t999999\r"},
              {"Enter division, use", "0?\r\t02\r"},
              {"Enter profit center, use", "02\r"},
              {"Docks", "\r{up}{up}{f5}{f5}?\?\r\t70\r{home}{f6}{esc}"},
              all_correct});
    EXPECT_THAT(series(), ElementsAre("???? 70", "0101 999999", "0202 1"));

    // The first N goes back to the grid, so the deletion is written only after the second time of
    // asking.
    act("2", {{"Enter division, use", "{f6}{esc}"}, {all_correct.sees, "N{esc}Y"}});
    EXPECT_THAT(series(), ElementsAre("0101 999999", "0202 1"));
    // The series that are left move up, and the place that the third one had is filled with blanks
    // instead of being cut off.
    EXPECT_EQ(folder.read("ARINVNUM.RND").substr(24), blanks(8));
}

TEST_F(Utilities, KeepsTheSeriesThatTheGridHasNoRoomFor) {
    // These 35 and the one already there make 36, more than the grid can show.
    for (int number = 2; number <= 36; ++number) company.add(ARINVNUM(station), {"01", "01", number});
    act("2", {{"Too many series to show.", " "}, {"Page  2", "{f6}{esc}"}, all_correct});
    ASSERT_EQ(series().size(), 35U);
    // Index 17 held number 18 until that series was deleted on page 2. The last check finds 36
    // still there, though the grid never had room for it.
    EXPECT_EQ(series().at(17), "0101 19");
    EXPECT_EQ(series().back(), "0101 36");
}

struct Margins : Utilities {
    Margins() {
        // Sales are the total less both taxes and the charges: 125 - 8 - 7 - 10 = 100.
        company.add(arprof, {.bill_to_code = "ACME",
                             .document_number = "5001",
                             .document_date = "970210",
                             .document_total = 125,
                             .tax1_amount = 8,
                             .tax2_amount = 7,
                             .cost_amount = 60,
                             .commission_amount = 1234567.89,
                             .charges_amount = 10});
        CustomerSales sales;
        // The invoice is dated February 1997, so this is the month that a correction of it has to
        // adjust.
        sales.month(2) = {1000, 600};
        const RecordNumber record = company.add(arsale, sales);
        company.change_customer("ACME", [&](Customer& acme) { acme.sales_history_year[1] = record; });
    }

    const ARPROF arprof{station, 14};
    const ARSALE arsale{station, "97"};
    const Step customer = {"Enter bill to code:", "ACME\r"};
};

TEST_F(Margins, AChangeGoesIntoTheRecordAsItStandsUnderTheLocksAndIntoTheMonth) {
    TestStation other(folder.path());
    const ARSALE other_sales(other.station, "97");
    const ARPROF other_profits(other.station, 14);
    // The other station takes the locks while the invoice is being called up. As soon as this one
    // sleeps to wait for them, the other changes the cost from 60 to 50 and lets go; on later
    // sleeps there is nothing left to do.
    std::optional<Update> posting;
    const auto lock = [&] {
        posting.emplace(other.station.files, std::vector<Lock>{other_sales, other_profits});
    };
    clock.while_asleep = [&] {
        if (!posting) return;
        ProfitRecord profit = other_profits.read(2);
        profit.cost_amount = 50;
        other_profits.write(2, profit);
        posting->commit();
        posting.reset();
    };
    act("5", {customer,
              {"Enter invoice number:", "5001\r\t970210", lock},
              {"    50.00", "\t55.5\r\r\t9\r\r\t120\r"},
              {"Are the above correct", "Y"},
              {customer.sees, "end\r"}});

    const ProfitRecord profit = ARPROF(station, 14).read(2);
    // Sales of 120, the tax raised from 8 to 9, the other tax of 7 and charges of 10 make 146.
    EXPECT_EQ(profit.document_total, 146);
    EXPECT_EQ(profit.cost_amount, 55.5);
    EXPECT_EQ(profit.commission_amount, 1234567.89);
    const CustomerSales sales = ARSALE(station, "97").read(2);
    // The month moves by the differences: sales by 120 - 100 = 20, and cost by 55.5 - 50 = 5.5.
    // Starting from the outdated cost of 60 would have given 595.5.
    EXPECT_EQ(sales.month(2).sales_amount, 1020);
    EXPECT_EQ(sales.month(2).cost_amount, 605.5);
}

TEST_F(Margins, NothingIsWrittenUnlessConfirmed) {
    const auto before = company.snapshot();
    // Covers an invoice that is not found, changes that are declined with N, and changes that are
    // left with Esc.
    act("5", {customer,
              {"Enter invoice number:", "5001\r\r"},
              {"Invoice is not on file.", " 5001\r\t970210"},
              {"   100.00", "\t1\r{end}\rN5001\r\t970210\t2{esc}"},
              {"Enter invoice number:", "end\r"}});
    EXPECT_EQ(company.snapshot(), before);
}

TEST(MarginFigures, TaxesInSinglesLeaveWholeCents) {
    // As a single, 1234.56 is really about 1234.56006. Taken from the total as it is, it would
    // leave 15431.99994, so the figures have to be rounded to cents, and putting them back must
    // give the same total.
    const ProfitRecord profit = {.document_total = 16666.56, .tax1_amount = 1234.56F};
    EXPECT_EQ(figures_of(profit).sales, 15432);
    EXPECT_EQ(with_figures(profit, figures_of(profit)).document_total, 16666.56);
}

}  // namespace
}  // namespace torvanek::utilities
