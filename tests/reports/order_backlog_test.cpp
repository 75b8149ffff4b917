/*
 * Prints the order backlog report through its screen, with scripted keys, and compares the pages
 * that reach the test printer. The fixture enters three orders, two of them required on the report
 * date, and each test varies the answers, the printer or the number of orders. Besides the layout,
 * the tests cover cancelling, a failed delivery and the limit on the number of orders.
 */
#include "reports/backlog/order_backlog.h"

#include "tests/reports/report_test.h"

namespace torvanek::reports {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct Backlog : ReportTest {
    Backlog() {
        company.order(
            "DEPOT",
            {{.item = "BOLT", .ordered = 10, .discount = 10},
             {.description = "Unseen"},
             {.item = "NON", .ordered = 250, .price = 8, .description = "Pins", .price_multiplier = 100}});
        company.order("BAKER", {});
        // This order is required a day before the report date, so it appears only when the range
        // of dates is opened up.
        company.order("ACME", {{.item = "NUT", .ordered = 1}},
                      [](DocumentHeader& order) { order.ship_date = "960314"; });
    }
};

TEST_F(Backlog, ListsTheOrdersRequiredOnTheDate) {
    const Rows heading = {{{1, "960315"}, centred("Order Backlog Report")},
                          {{55, "(Sorted by customer)"}},
                          {centred("Items required on March 15, 1996")}};
    // BAKER comes first in customer order, with a zero total for an order without lines. The line
    // that has just a description is left out. Pins are priced per 100: 250 × 8.00 / 100 = 20.00,
    // and with 90.00 for the bolts the total is 110.00.
    const Rows body = {
        {{1, "  1002   JS    BAKER   SAME    96.03.15"}, {92, "Total (Including tax)"}, {122, "$     0.00"}},
        "",
        {{1, "  1001   JS    DEPOT   ACME    96.03.15   BOLT          Carriage bolt"},
         {95, "10.00     10.00   10.00"},
         {127, "90.00"}},
        {{1, "Order #   1001"}, {43, "NON           Pins"}, {94, "250.00      8.00    0.00"}, {127, "20.00"}},
        {{92, "Total (Including tax)"}, {122, "$   110.00"}},
        "",
        {{93, "Total value backordered     $    110.00"}}};
    EXPECT_EQ(print("OEBG", OEBG, enter(8) + "C"),
              page(heading +
                   column_headings("Order  Sales   Ship    Bill    Order      Product       Descriptio"
                                   "n                           Order      List    Disc     Extension",
                                   "Number  Rep     To      To     Date       Code                    "
                                   "                              Qty     Price") +
                   body));

    // Starting the range on March 1 brings in order 1003, which is required on the 14th.
    const std::string from_the_first = enter(6) + "\t960301\r\r";
    EXPECT_EQ(numbers_in(print("OEBG", OEBG, from_the_first + "O")), "123");
    // ACME also selects order 1001, which is shipped to DEPOT but billed to ACME. Sorted by date,
    // 1003 comes ahead of it.
    EXPECT_EQ(numbers_in(print("OEBG", OEBG, "ACME" + from_the_first + "D")), "31");
}

TEST_F(Backlog, EscIsFollowedByTheGrandTotal) {
    const std::string job = print("OEBG", OEBG, enter(9), halt);
    EXPECT_THAT(lines_with(job, blanks(51) + "- Report Printing Cancelled -"), ElementsAre(9));
    // The total line still appears after the cancellation, at zero because no order was printed.
    EXPECT_THAT(lines_with(job, "backordered     $      0.00"), ElementsAre(10));
}

TEST_F(Backlog, AReportIsPrintedAgainOnlyWhenAskedAndOneGivenUpLeavesForTheMenu) {
    ports.failing_deliveries = 1;
    const std::string job = print("OEBG", OEBG, enter(9), {{"Printer is not ready.", " "}});
    // The first delivery fails, and a space at the message sends the report again.
    EXPECT_EQ(ports.attempts.size(), 2U);
    EXPECT_THAT(job, HasSubstr("Page   1"));

    ports.failing_deliveries = 1;
    EXPECT_EQ(print("OEBG", OEBG, enter(9), {{"Printer is not ready.", "{esc}"}}), "");
    // The count runs on from the two attempts above: Esc adds the one that failed and no further
    // one.
    EXPECT_EQ(ports.attempts.size(), 3U);
}

TEST_F(Backlog, OrdersBeyondSixThousandAreReportedAndLeftOut) {
    const IVTOP ivtop(station);
    // Record 3 is the order for BAKER, whose zero total leaves the grand total as it was.
    const DocumentHeader without_lines = company.document(3);
    company.updating({ivtop}, [&] {
        // Adds 6000 copies. With orders 1001 and 1002 that makes 6002 for the date, two over the
        // limit, and so the notice is expected twice.
        for (int count = 2; count < 6002; ++count) ivtop.append(without_lines);
    });
    const Step too_many = {"Too many records, extra ignored.", " "};
    run("OEBG", OEBG, {{"Specify", enter(9)}, confirm, too_many, too_many, {"Ready", " "}});
    EXPECT_EQ(lines_with(ports.printed(), "Total (Including tax)").size(), 6000U);
    // The 26th order ends on line 60, which is beyond the form length less 7.
    EXPECT_EQ(lines_with(ports.printed(), "Total (Including tax)").at(26), form_length + 9);
    // Order 1001 comes early in the file and is among those kept, so its 110.00 is still counted.
    EXPECT_THAT(ports.printed(), HasSubstr("$    110.00"));
}

}  // namespace
}  // namespace torvanek::reports
