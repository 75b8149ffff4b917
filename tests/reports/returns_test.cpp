/*
 * Enters sales and returns, runs the returns report in its two layouts and compares the printed
 * job with expected text. The constructor supplies the documents that the four tests share, and a
 * test that needs more data adds it before printing. Eight answers precede the layout letter, C
 * for customer detail or P for product summary, and a range typed among them limits what is
 * listed.
 */
#include "records/statistics/customer_sales.h"
#include "reports/returns/returns_report.h"
#include "tests/reports/report_test.h"

namespace torvanek::reports {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

/// The depot buys 8 bolts and 8 nuts (5001), and returns 2 bolts and a crate (5002), then 1 bolt (5003).
struct Returns : ReportTest {
    Returns() {
        company.invoice("DEPOT", {{.item = "BOLT", .ordered = 8}, {.item = "NUT", .ordered = 8}});
        // Only 1 of the 2 bolts goes back to stock. The comment line below them prints as their
        // reason of return; the crate has none and prints as not indicated.
        company.posted_credit_note("DEPOT",
                                   {{.item = "BOLT", .ordered = 2, .shipped = 1},
                                    {.description = "Bent"},
                                    {.item = "NON", .ordered = 1, .price = 5, .description = "Crate"}});
        // With its comment that begins with NR:, this note is listed in the detail, but the
        // summary does not count its bolt.
        company.posted_credit_note("DEPOT", {{.item = "BOLT", .ordered = 1}},
                                   [](DocumentHeader& note) { note.comment = "NR: goodwill"; });
        company.invoice("BAKER", {{.item = "BOLT", .ordered = 1}});
        // This credit note is not a posted one and appears in neither layout, nor does the bolt
        // sold to BAKER count among the 8 sold.
        company.credit_note("BAKER", {{.item = "BOLT", .ordered = 1}});
    }

    static Rows heading(const char* title) {
        return {{centred(title)}, {centred("March 15, 1996 To March 15, 1996")}, ""};
    }
};

TEST_F(Returns, CustomerDetail) {
    CustomerSales sales;
    // The report is run in March: 65.00 is the month to date and 1000 + 65 = 1065.00 the year to
    // date. The 9 of month 4 is not added.
    sales.month(1).sales_amount = 1000;
    sales.month(3).sales_amount = 65;
    sales.month(4).sales_amount = 9;
    const RecordNumber record = company.add(ARSALE(station, "96"), sales);
    // The sales figures reach the report through this record number, so they must be added before
    // the customer is changed.
    company.change_customer("DEPOT", [&](Customer& depot) { depot.sales_history_year[0] = record; });

    const Row::Piece depot = {1, "DEPOT  Acme Depot"}, bolt = {44, "BOLT         Carriage bolt"};
    const Row::Piece no_reason = {57, "Reason of return not indicated"};
    // The sales figures print once, beside the first note. The totals are 2 + 1 + 1 = 4 credited,
    // 1 + 1 + 1 = 3 to stock and 20 + 5 + 10 = 35.00.
    const Rows body = {{depot, bolt, {98, "2.00      1.00     20.00      65.00"}},
                       {{1, "ACME   CN #5002 processed 96.03.15."}, {57, "Bent"}, {126, "1065.00"}},
                       {{44, "NON          Crate"}, {98, "1.00      1.00      5.00"}},
                       {no_reason},
                       "",
                       {depot, bolt, {98, "1.00      1.00     10.00"}},
                       {{1, "ACME   CN #5003 processed 96.03.15."}, no_reason},
                       "",
                       {{93, "--------- --------- ---------"}},
                       {{98, "4.00      3.00     35.00"}}};
    EXPECT_EQ(print("OERT", OERT, enter(8) + "C"),
              page(heading("Returns report - Customer dateiled") +
                   column_headings("Ship   N a m e                             Product      Product De"
                                   "scription                  Quantity    Return    Credit  Mtd Sales",
                                   "Bill                                       Code         Reason for"
                                   " returning                   Credit  To Stock    Amount  Ytd Sales") +
                   body));
}

TEST_F(Returns, ProductSummary) {
    // 2 bolts of 8 sold are 25 percent; the crate has no sales and so no percentage. The last line
    // sets 20 + 5 = 25 against 8 x 10.00 + 8 x 2.50 = 100.
    const Rows body = {{{1, "DEPOT  Acme Depot"},
                        {44, "BOLT         Carriage bolt"},
                        {98, "2.00      1.00      8.00    25.00 %"}},
                       {{44, "NON"}, {98, "1.00      1.00      0.00"}},
                       {{57, repeated('-', 76)}},
                       {{57, "Total returns $     25 from sales of $    100     25.00%"}}};
    EXPECT_EQ(print("OERT", OERT, enter(8) + "P"),
              page(heading("Returns report - Product summarized") +
                   column_headings("Bill   N a m e                             Product      Product De"
                                   "scription                  Quantity    Return  Quantity    Percent",
                                   "To                                         Code                   "
                                   "                             Credit  To Stock      Sold       ages") +
                   body));
    EXPECT_THAT(print("OERT", OERT, enter(8) + "P", halt),
                AllOf(HasSubstr("Cancelled"), Not(HasSubstr("Total"))));
}

TEST_F(Returns, TheRangesLimitBothLayouts) {
    // A range that starts at BOLT with its end left empty takes in BOLT alone. In the summary the
    // nuts then leave the sales as well, 80 in place of 100.
    EXPECT_THAT(print("OERT", OERT, enter(6) + "BOLT\r\rC"),
                AllOf(HasSubstr("Bent"), Not(HasSubstr("Crate"))));
    EXPECT_THAT(print("OERT", OERT, enter(6) + "BOLT\r\rP"), HasSubstr("$     20 from sales of $     80"));
    EXPECT_THAT(print("OERT", OERT, enter(2) + "5003" + enter(6) + "C"),
                AllOf(HasSubstr("#5003"), Not(HasSubstr("#5002"))));
}

TEST_F(Returns, AProductThatComesInSeveralRunsEndsOnOneLine) {
    // 1,700 more bolts raise the quantity sold to 1,708, and 2 / 1,708 is 0.117 percent, printed
    // as 0.12.
    for (int invoice = 0; invoice < 17; ++invoice)
        company.invoice("DEPOT", std::vector<NewLine>(100, {.item = "BOLT", .ordered = 1}));
    const std::string job = print("OERT", OERT, enter(8) + "P");
    EXPECT_EQ(lines_with(job, "BOLT").size(), 1U);
    EXPECT_THAT(job, HasSubstr("2.00      1.00   1708.00     0.12 %"));
}

}  // namespace
}  // namespace torvanek::reports
