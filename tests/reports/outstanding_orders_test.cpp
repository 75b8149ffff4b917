/*
 * Runs the outstanding orders report from its prompts to the printed job and compares the job with
 * expected text, then checks the order value arithmetic by itself. The constructor enters two
 * orders that the report tests share, and sorted takes the default answers up to the sort and
 * layout letters. A test that changes company data or printer settings does so before it prints,
 * because that call returns the finished job. One-page layouts are compared whole through page,
 * while other tests search the job for lines, totals or order numbers.
 */
#include "reports/outstanding/outstanding_orders.h"

#include "records/customers/sales_rep.h"
#include "reports/outstanding/order_values.h"
#include "tests/reports/report_test.h"

namespace torvanek::reports {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

/// Order 1001 is worth 100.00 and 25.00; order 1002, a back order of division 02, 10.00 less 10%.
struct OutstandingOrders : ReportTest {
    OutstandingOrders() {
        // With 4 of 10 bolts shipped, the quantities print as 10, 4 and 6 on back order, but the
        // value is that of the 10 ordered: 10 x 10.00 = 100.00.
        company.order("DEPOT",
                      {{.item = "BOLT", .ordered = 10, .shipped = 4},
                       {.item = "NON", .ordered = 1, .price = 25, .description = "Crate"},
                       {.description = "To be returned"}},
                      [](DocumentHeader& order) { order.po_number = "PO7"; });
        // No shipped quantity is given, and the report shows 4 shipped and 0 on back order. The
        // comment Unseen is expected in no layout, unlike the one that follows the crate on order
        // 1001.
        company.order("ACME",
                      {{.item = "NUT", .ordered = 4, .description = "Nut"}, {.description = "Unseen"}},
                      [](DocumentHeader& order) {
                          // Four nuts at 2.50 make 10.00, and 10 percent off leaves 9.00. The
                          // required date is five days before that of order 1001, so this order
                          // comes first when sorted by date.
                          order.discount_percent = 10;
                          order.ship_date = "960310";
                          order.division = "02";
                          order.job_backorder_flag = "B";
                      });
    }

    // The first letter sorts by bill-to customer (B), ship-to customer (S), required date (D) or
    // product (P); the second picks the detailed (D) or summarized (S) layout. The steps in `then`
    // follow the confirmation of the printer.
    std::string sorted(const std::string& sort_and_layout, const Script& then = {}) {
        return print("OEOS", OEOS, enter(9) + sort_and_layout, then);
    }

    static Rows heading(const std::string& layout, const Row& sort_line) {
        return {{{1, "Product line: All products."}, {120, "Salesrep: JS "}},
                {{1, "96.03.15"}, centred(layout + " Outstanding Orders Report")},
                sort_line,
                {centred("All Outstanding Orders")},
                ""};
    }

    const Row by_products = {{56, "(Sorted by Products)"}};
    const Rows narrow_rule = {{{1, repeated('-', 80)}}, ""};
    const Rows narrow_total = {{{35, "Total value for     2 orders:"}, {68, "$     134.00"}},
                               {{70, "=========="}}};
};

TEST_F(OutstandingOrders, DetailedByBillTo) {
    // DEPOT is billed to ACME, so its 125.00 is totalled once for itself and again within ACME's
    // 134.00, with the 9.00 of order 1002. The empty text at column 95 stands for trailing blanks
    // up to column 94, which count because the comparison is exact.
    const Rows body = {
        {{1, "Acme Hardware"}, {37, "96.03.10  NUT          Nut"}, {105, "4        4       0      9.00"}},
        {{1, "ACME        1002"}, {37, "JS"}, {103, "Total Order"}, {122, "$      9.00"}},
        "",
        {{1, "Acme Depot"},
         {37, "96.03.15  BOLT         Carriage bolt"},
         {104, "10        4       6    100.00"}},
        {{1, "DEPOT       1001    PO7"},
         {37, "JS        NON          Crate"},
         {105, "1        1       0     25.00"}},
        {{60, "To be returned"}, {95, ""}},
        {{103, "Total Order"}, {122, "$    125.00"}},
        "",
        {{121, "------------"}},
        {{60, "DEPOT  - Acme Depot"}, {109, "Total"}, {121, "$     125.00"}},
        "",
        {{121, "------------"}},
        {{51, "ACME   - Acme Hardware"}, {109, "Total"}, {121, "$     134.00"}},
        {{121, "============"}},
        "",
        "",
        {{85, "Total value for     2 orders:"}, {121, "$     134.00"}}};
    EXPECT_EQ(sorted("BD"),
              page(heading("Detailed", {{51, "(Sorted by Bill To Customers)"}}) +
                   column_headings("Customer's Name                       Req'd   Product      Product"
                                   "                             --- Q u a n t i t i e s --  S a l e s",
                                   "Ship to    Order#    PO               Date    Code         Descrip"
                                   "tion                           Ordered  Shipped B/Order  V a l u e") +
                   body));
}

TEST_F(OutstandingOrders, DetailedByProduct) {
    // Stock items come first and NON lines follow under their own heading. Three product lines
    // still make 2 orders, since the bolts and the crate are both on order 1001.
    const Rows body = {{{1, "Carriage bolt"},
                        {39, "96.03.15    96.03.15    1001   DEPOT"},
                        {90, "10        4          6"},
                        {123, "100.00"}},
                       {{1, "BOLT"},
                        {19, "In stock:     100   On order:       0"},
                        {70, "Total"},
                        {90, "10        4          6"},
                        {117, "$     100.00"}},
                       "",
                       {{1, "Nut"},
                        {39, "96.03.10    96.03.15    1002   ACME"},
                        {91, "4        4          0"},
                        {125, "9.00"}},
                       {{1, "NUT"},
                        {19, "Deleted Item"},
                        {70, "Total"},
                        {91, "4        4          0"},
                        {117, "$       9.00"}},
                       "",
                       "NON STOCK ITEMS",
                       {{1, "Crate"},
                        {39, "96.03.15    96.03.15    1001   DEPOT"},
                        {91, "1        1          0"},
                        {124, "25.00"}},
                       {{70, "Total"}, {91, "1        1          0"}, {117, "$      25.00"}},
                       "",
                       {{85, "Total value for     2 orders:"}, {117, "$     134.00"}}};
    // Freeing the item before the run replaces its stock figures with Deleted Item; the name, the
    // quantities and the 9.00 still print.
    company.change_item("NUT", [](Item& nut) { nut.item_code = free_marker(12); });
    EXPECT_EQ(sorted("PD"),
              page(heading("Detailed", by_products) +
                   column_headings("Product    Description                 Req'd       Order    Order "
                                   "   Customer     ---- Q u a n t i t i e s ----        S a l e s",
                                   "Code                                   Date         Date    Number"
                                   "   Code           Ordered  Shipped  B/Ordered        V a l u e") +
                   body));
}

TEST_F(OutstandingOrders, SummarizedByProduct) {
    const Rows body = {
        {{1, "BOLT"},
         {17, "Carriage bolt"},
         {66, "10"},
         {81, "4"},
         {95, "6"},
         {106, "EA"},
         {117, "100 $     100.00"}},
        {{1, "NUT"}, {17, "Nut"}, {67, "4"}, {81, "4"}, {95, "0"}, {106, "EA"}, {117, "500 $       9.00"}},
        {{1, "NON"}, {17, "Crate"}, {67, "1"}, {81, "1"}, {95, "0"}, {121, "$      25.00"}},
        {{88, "Total value for     2 orders:"}, {121, "$     134.00"}},
        {{123, "=========="}}};
    EXPECT_EQ(sorted("PS"),
              page(heading("Summarized", by_products) +
                   column_headings("Product         D e s c r i p t i o n                       ------"
                                   "- Q u a n t i t i e s ------        Unit of       In         Sales",
                                   "Code                                                        Ordere"
                                   "d       Shipped     B/Ordered       Measure    Stock         Value") +
                   body));
}

TEST_F(OutstandingOrders, SummarizedByShipToAndByDate) {
    const Rows by_ship_to = {{{1, "  1002  ACME     Acme Hardware"}, {54, "96.03.10    JS        9.00"}},
                             {{18, "ACME   - Acme Hardware"}, {62, "Total $       9.00"}},
                             "",
                             {{1, "  1001  DEPOT    Acme Depot"}, {54, "96.03.15    JS      125.00"}},
                             {{18, "DEPOT  - Acme Depot"}, {62, "Total $     125.00"}},
                             ""};
    EXPECT_EQ(sorted("SS"),
              page(heading("Summarized", {{51, "(Sorted by Ship To Customers)"}}) +
                   Rows{"Order#  Ship to  Customer Name                       Req'd Date  Rep Sale Value"} +
                   narrow_rule + by_ship_to + narrow_total));

    // March 10 puts 1002 ahead of 1001. The order number starts at column 3 in this layout, which
    // is where numbers_in looks for it.
    const Rows by_date = {{{1, "  1002  96.03.10    ACME    Acme Hardware"}, {64, "JS          9.00"}},
                          {{1, "  1001  96.03.15    DEPOT   Acme Depot"}, {64, "JS        125.00"}}};
    EXPECT_EQ(sorted("DS"),
              page(heading("Summarized", {{54, "(Sorted by Required Date)"}}) +
                   Rows{"Order#  Req'd Date  Ship to Customer Name                      Rep   Sales Value"} +
                   narrow_rule + by_date + narrow_total));
}

TEST_F(OutstandingOrders, AFreedLineIsWorthNothing) {
    // This frees the bolts of order 1001, so 134.00 less 100.00 leaves 34.00. The order is still
    // counted among the 2.
    company.change(IVBODY(station), company.document(2).first_line_record,
                   [](DocumentLine& line) { line.mark_free(); });
    EXPECT_THAT(sorted("BS"), HasSubstr("2 orders:    $      34.00"));
}

TEST_F(OutstandingOrders, EachAnswerNarrowsTheReport) {
    // Ten answers come before the sort letter in this test, one more than in sorted, and the tenth
    // is the sales rep code.
    company.add(ARSALREP(station), {.salesrep_code = "TK", .salesrep_name = "Tom King"});
    company.order("BAKER", {{.item = "BOLT", .ordered = 1}}, [](DocumentHeader& order) {
        order.salesrep_code = "TK";
        order.order_date = "960301";
        order.ship_date = "960320";
    });
    company.invoice("BAKER", {{.item = "BOLT", .ordered = 1}});
    company.credit_note("BAKER", {{.item = "BOLT", .ordered = 1}});

    // The digits are the last ones of the orders listed, by required date: 213 means 1002, 1001,
    // 1003. ACME gives 21, since DEPOT is billed to ACME and an end left empty does not reach
    // BAKER. Answering N and keeping the dates offered drops 1003; the last case goes back up,
    // changes the N to Y and gets it back.
    const std::pair<std::string, std::string> cases[] = {
        {enter(10), "213"},
        {"ACME" + enter(10), "21"},
        {enter(2) + "\t1002\r\t1002" + enter(7), "2"},
        {enter(4) + "BOLT" + enter(6), "13"},
        {enter(5) + "02" + enter(4), "2"},
        {enter(7) + "N" + enter(4), "21"},
        {enter(8) + "B\r", "2"},
        {enter(8) + "N\r", "13"},
        {enter(9) + "TK\r", "3"},
        {enter(7) + "N\r\r{up}Y" + enter(2), "213"},
    };
    for (const auto& [answers, listed] : cases)
        EXPECT_EQ(numbers_in(print("OEOS", OEOS, answers + "DS")), listed) << answers;

    // The caller is set right before the run because the run leaves OEOS in its place, as the last
    // check shows. Called by OESH, the program prints a shipping schedule.
    shared.set_calling_program("OESH");
    const std::string schedule = print("OEOS", OEOS, enter(7) + "N\r\t960331\r" + enter(2) + "DS");
    // The schedule covers March 15 to March 31: 1002, required on March 10, drops out, while 1001
    // on the first day and 1003 on March 20 are listed.
    EXPECT_EQ(numbers_in(schedule), "13");
    EXPECT_THAT(schedule, HasSubstr("Salesrep: All"));
    EXPECT_THAT(schedule, HasSubstr(letter_spaced("Summarized Shipping Schedule")));
    EXPECT_THAT(schedule, HasSubstr(letter_spaced("Required on March 15, 1996 and before March 31, 1996")));
    EXPECT_EQ(row(15).substr(4, 53), "Print orders due for shipment on and before 96.03.31.");
    EXPECT_TRUE(shared.called_by("OEOS"));
}

TEST_F(OutstandingOrders, ManyRunsAndPagesListEveryLineOnceUnderHeadingsAtTheTopOfTheForm) {
    // 17 orders of 100 lines at 40.00 add 1,700 lines and 68,000.00 to the 134.00 already there.
    for (int order = 0; order < 17; ++order)
        company.order("BAKER", std::vector<NewLine>(100, {.item = "LABOUR", .ordered = 1}));
    for (const char* sort : {"PD", "BD"}) {
        const std::string job = sorted(sort);
        EXPECT_EQ(lines_with(job, "     40.00").size(), 1700U);
        EXPECT_THAT(job, HasSubstr("$  68,134.00"));
        const std::vector<int> headings = lines_with(job, "Test Company");
        ASSERT_GT(headings.size(), 30U);
        for (int i = 0; i < std::ssize(headings); ++i) EXPECT_EQ(headings[i], 1 + i * form_length);
    }
}

TEST_F(OutstandingOrders, EscEndsTheReportWithoutTotals) {
    const std::string job = sorted("BD", halt);
    // Index 10 is the eleventh line, right below the six lines of heading and four of column
    // headings, so the notice stands where the first order would.
    EXPECT_EQ(lay_out(job).at(10), blanks(52) + "- Report Printing Cancelled -");
    EXPECT_THAT(job, Not(HasSubstr("Total")));
}

TEST_F(OutstandingOrders, TheSummaryIsCondensedOnlyInItsHeading) {
    shared.printer_condensed_on = "<on>";
    shared.printer_condensed_off = "<off>";
    EXPECT_THAT(lines_with(sorted("SS"), "<o"), ElementsAre(1, 7));
    // The 132-column layout sends neither code until condensed_reports is set; then the whole job
    // stands between them.
    EXPECT_THAT(sorted("SD"), Not(HasSubstr("<o")));
    shared.condensed_reports = true;
    EXPECT_THAT(sorted("SD"),
                testing::AllOf(testing::StartsWith("<on>Test"), testing::EndsWith("\r\n<off>")));
}

TEST(OrderValues, FollowFactorsDiscountsAndMultipliers) {
    // The order discount halves these values. 3 x 10 less 10 percent is 27, so 13.5; 250 x 8 / 100
    // is 20, so 10; 2 x 12 x 1 is 24, so 12, with no effect from the total multiplier beside a
    // conversion factor. Without that factor, 5 x 1 gives 2.5, and the quantity of 2 does not
    // enter.
    const std::pair<DocumentLine, double> cases[] = {
        {{.ordered_qty = 3, .unit_price = 10, .discount_percent = 10}, 13.5},
        {{.ordered_qty = 250, .unit_price = 8, .price_multiplier = 100}, 10},
        {{.ordered_qty = 2, .unit_price = 1, .conversion_factor = 12, .total_multiplier = 5}, 12},
        {{.ordered_qty = 2, .unit_price = 1, .total_multiplier = 5}, 2.5}};
    // 40.00 off is half of the 80.00 that the 8 ordered are worth, however many of them ship first.
    const DocumentHeader open_order = {.discount_amount = 40};
    const DocumentLine bolts = {.item_code = "BOLT", .ordered_qty = 8, .shipped_qty = 3, .unit_price = 10};
    const double half = discount_factor(open_order, {{1, bolts}, {2, {.description = "Comment"}}});
    for (const auto& [line, value] : cases) EXPECT_DOUBLE_EQ(ordered_value(line, half), value);
    EXPECT_EQ(discount_factor(open_order, {{1, {.item_code = "BOLT", .ordered_qty = 8, .unit_price = 10}}}),
              0.5);
    // An amount beyond what is ordered takes all of it off and no more, as on the slip; one below 0 adds
    // nothing.
    const DocumentLines ordered = {{1, bolts}};
    EXPECT_EQ(discount_factor({.discount_amount = 4100}, ordered), 0);
    EXPECT_EQ(discount_factor({.discount_amount = -50}, ordered), 1);
    // Decimals are cut, not rounded, as 123.4567 would round to 123.46.
    EXPECT_EQ(quantity_text(123.4567F), "123.45");
    EXPECT_EQ(quantity_text(1234567.0F), "1234567");
}

}  // namespace
}  // namespace torvanek::reports
