/*
 * Checks the orders booked report and the margin report, which are both printed by OEBK: the
 * calling program decides which one appears. The fixture enters an order and a credit note, and
 * keeps the printed pieces that several layouts share, so a test puts together a page from
 * headings, rows and totals. Later tests add invoices, posted credit notes and a foreign customer
 * to check quantities, costs and exchange. The last test calls the layered cost rule directly,
 * without a report.
 */
#include "reports/booked/orders_booked.h"

#include "records/customers/sales_rep.h"
#include "reports/booked/margins.h"
#include "tests/reports/report_test.h"

namespace torvanek::reports {
namespace {

using testing::ContainsRegex;
using testing::HasSubstr;
using testing::Not;

/// Order 1001 sells 10 bolts for 90.00 at a cost of 60.00; credit note 1002 takes 2 back for 20.00.
struct OrdersBooked : ReportTest {
    OrdersBooked() {
        company.order("DEPOT", {{.item = "BOLT", .ordered = 10, .discount = 10}, {.description = "Unseen"}});
        // Ordered and shipped differ on purpose: the report shows both, and the value has to
        // follow the 2 credited, not the 1.
        company.credit_note("BAKER", {{.item = "BOLT", .ordered = 2, .shipped = 1}});
    }

    std::string booked(const std::string& sort_and_layout, const Script& then = {}) {
        // The first letter chooses the sort order (O, C, P or S) and the second the layout, D for
        // detailed or S for summarized.
        return print("OEBK", OEBK, enter(9) + sort_and_layout + "\r", then);
    }

    std::string margins(const std::string& sort_and_layout, const std::string& exception = "0") {
        // This alone turns the run into the margin report. It is set anew on each call; booked()
        // does not reset it and still expects the booked report after a call of margins().
        shared.set_calling_program("OEMG");
        // An exception of 0 means no limit, so documents of whatever margin are listed.
        return print("OEBK", OEBK, enter(8) + "\t" + exception + "\r" + sort_and_layout + "\r");
    }

    static Rows heading(const char* title, const std::string& sorted_by) {
        return {
            {centred(title)}, {centred("March 15, 1996")}, {centred("(Sorted by " + sorted_by + ")")}, ""};
    }

    const char* const booked_title = "Orders Booked Report";
    const char* const margin_title = "Margin on Order Booked Report";
    // The order adds 90.00 and the credit note takes off 20.00.
    const Rows booked_total = {"", {{99, "Total Value Booked  $        70.00"}}};
    // Selling price 90.00 - 20.00 = 70.00, cost 60.00 - 12.00 = 48.00. The percentage comes from
    // the totals, 22.00 / 70.00 = 31.4, and is not an average of the 33.3 and 40.0 on the
    // documents.
    const Rows margin_totals = {"",
                                {{99, "Total Selling Price $        70.00"}},
                                {{99, "Total Average Cost  $        48.00"}},
                                {{99, "Total Profit Margin $        22.00"}},
                                {{99, "Total Profit Margin %         31.4"}}};
    // The number in front of a piece is the column where its text starts. The figures line up on
    // the right, so the shorter 2.00 of the credit note starts one column later.
    const Row::Piece booked_order = {78, "10.00    10.00     10.00   10.00     90.00"};
    const Row::Piece booked_credit = {79, "2.00     1.00    -10.00    0.00    -20.00"};
    // The margin is per unit and after the discount: 10.00 less 10 percent is 9.00, less the cost
    // of 6.00 leaves 3.00, and 3.00 / 9.00 = 33.3 percent.
    const Row::Piece order_margin = {78, "10.00     10.00   10.00      6.00         3.00     33.3"};
    // For a credit, price, cost and margin are negative, but the percentage is positive because
    // both of its terms are: -4.00 / -10.00 = 40.0.
    const Row::Piece credit_margin = {79, "2.00    -10.00    0.00     -6.00        -4.00     40.0"};
    const Row::Piece order_sums = {88, "90.00             60.00        30.00     33.3"};
    const Row::Piece credit_sums = {87, "-20.00            -12.00        -8.00     40.0"};
    const Row::Piece order_by_number = {1,
                                        "  1001  Order               DEPOT  ACME    96.03.15   JS    BOLT"};
    const Row::Piece credit_by_number = {1,
                                         "  1002  Credit note         BAKER  BAKER   96.03.15   JS    BOLT"};
    const Row::Piece order_by_customer = {1, "DEPOT  ACME     1001   Order               96.03.15   JS"};
    const Row::Piece credit_by_customer = {1, "BAKER  BAKER    1002   Credit note         96.03.15   JS"};
    const Row::Piece order_by_product = {
        1, "BOLT            1001   Order               DEPOT  ACME    96.03.15   JS"};
    const Row::Piece credit_by_product = {
        1, "BOLT            1002   Credit note         BAKER  BAKER   96.03.15   JS"};
};

TEST_F(OrdersBooked, DetailedByNumber) {
    // The value stands on a line of its own below the items of a document, unlike the summary,
    // where it shares the line with the document.
    const Rows booked_body = {{order_by_number, booked_order},   {{124, "$   90.00"}}, "",
                              {credit_by_number, booked_credit}, {{124, "$  -20.00"}}, ""};
    EXPECT_EQ(booked("OD"),
              page(heading(booked_title, "order number") +
                   column_headings("Order   Status              Ship   Bill     Order   Sales   Produc"
                                   "t            Qty    Ship/      List    Disc     Total        Value",
                                   "Number                      To     To        Date    Rep.   Code  "
                                   "                   Return     Price     %                   Booked") +
                   booked_body + booked_total));

    // The line with the sums also carries the customer's name, which for order 1001 is that of
    // ACME, the one billed, and not of DEPOT.
    const Rows margin_body = {{order_by_number, order_margin},   {{29, "Acme Hardware"}, order_sums},   "",
                              {credit_by_number, credit_margin}, {{29, "Baker Brothers"}, credit_sums}, ""};
    EXPECT_EQ(margins("OD"),
              page(heading(margin_title, "order number") +
                   column_headings("Order   Status              Ship   Bill     Order   Sales   Produc"
                                   "t            Qty      List    Disc       Avg       Margin   Margin",
                                   "Number                      To     To        Date    Rep.   Code  "
                                   "                     Price       %      Cost       Amount        %") +
                   margin_body + margin_totals));
}

TEST_F(OrdersBooked, SummarizedByCustomer) {
    // Subtotals go by the customer billed, so the order shipped to DEPOT is counted under ACME.
    // The booked report puts the value here, while the margin report has the average cost in the
    // same place, 60.00 and -12.00.
    const auto subtotal = [](const char* customer, const char* amount) {
        return Rows{"", {{61, customer}, {105, "Subtotal"}, {119, "$"}, {127, amount}}, ""};
    };
    EXPECT_EQ(
        booked("CS"),
        page(heading(booked_title, "customer") +
             column_headings("Ship   Bill    Order   Status               Order   Sales   Produc"
                             "t         Order/    Ship/      List    Disc     Total        Value",
                             "To     To      Number                        Date    Rep.   Code  "
                             "          Credit   Return     Price     %                   Booked") +
             Rows{{order_by_customer, {124, "$   90.00"}}} + subtotal("ACME   - Acme Hardware", " 90.00") +
             Rows{{credit_by_customer, {124, "$  -20.00"}}} + subtotal("BAKER  - Baker Brothers", "-20.00") +
             booked_total));
    EXPECT_EQ(margins("CS"),
              page(heading(margin_title, "customer") +
                   column_headings("Ship   Bill    Order   Status               Order   Sales   Produc"
                                   "t            Qty      List    Disc       Avg       Margin   Margin",
                                   "To     To      Number                        Date    Rep.   Code  "
                                   "                     Price       %      Cost       Amount        %") +
                   Rows{{order_by_customer, order_sums}} + subtotal("ACME   - Acme Hardware", " 60.00") +
                   Rows{{credit_by_customer, credit_sums}} + subtotal("BAKER  - Baker Brothers", "-12.00") +
                   margin_totals));
}

TEST_F(OrdersBooked, DetailedByProduct) {
    const Row::Piece bolts = {1, "BOLT         - Carriage bolt                      Subtotal"};
    // Quantities are added without regard to sign, 10 + 2 = 12 and 10 + 1 = 11, while the money is
    // netted: 90.00 - 20.00 = 70.00. There are no totals by document, since the rows are grouped
    // by product.
    const Rows booked_body = {{order_by_product, booked_order, {128, "90.00"}},
                              {credit_by_product, booked_credit, {127, "-20.00"}},
                              {bolts, {78, "12.00    11.00"}, {115, "70.00"}, {128, "70.00"}},
                              ""};
    EXPECT_EQ(booked("PD"),
              page(heading(booked_title, "product code") +
                   column_headings("Product        Order   Status              Ship   Bill     Order  "
                                   " Sales       Qty    Ship/      List    Disc     Total        Value",
                                   "Code           Number                      To     To        Date  "
                                   "  Rep.             Return     Price     %                   Booked") +
                   booked_body + booked_total));

    const Rows margin_body = {{order_by_product, order_margin},
                              {credit_by_product, credit_margin},
                              {bolts, {78, "12.00     70.00             48.00        22.00     31.4"}},
                              ""};
    EXPECT_EQ(margins("PD"),
              page(heading(margin_title, "product code") +
                   column_headings("Product        Order   Status              Ship   Bill     Order  "
                                   " Sales       Qty      List    Disc       Avg       Margin   Margin",
                                   "Code           Number                      To     To        Date  "
                                   "  Rep.               Price       %      Cost       Amount        %") +
                   margin_body + margin_totals));
}

TEST_F(OrdersBooked, SummarizedBySalesRep) {
    company.add(ARSALREP(station), {.salesrep_code = "AB"});
    // Record 3 is the credit note. Giving it to AB moves it ahead of order 1001, which belongs to
    // JS, so the sort by sales rep differs from the one by number.
    company.change_document(3, [](DocumentHeader& note) { note.salesrep_code = "AB"; });
    const Rows headings = column_headings(
        "Sales  Order   Status              Ship   Bill     Order    "
        "Product            Qty    Ship/      List    Disc     Total        Value",
        "Rep.   Number                      To     To        Date    "
        "Code                     Return     Price     %                   Booked");
    // A blank line parts the sales reps, and no subtotal is printed for them.
    const Rows body = {
        {{1, "AB       1002  Credit note         BAKER  BAKER   96.03.15"}, {124, "$  -20.00"}},
        "",
        {{1, "JS       1001  Order               DEPOT  ACME    96.03.15"}, {124, "$   90.00"}},
        ""};
    EXPECT_EQ(print("OEBK", OEBK, enter(10) + "SS\r"),
              page(heading(booked_title, "salesrep") + headings + body + booked_total));
}

TEST_F(OrdersBooked, CostsAreHiddenUpToLevelFive) {
    shared.user_level = "5";
    for (const char* layout : {"OD", "CS", "SD", "PD", "PS"}) {
        // The pattern lists what would reveal a cost: the unit cost 6.00, the order's 60.00, the
        // total 48.00, the margin 33.3 and the profit totals. The selling price may still be seen.
        EXPECT_THAT(margins(layout),
                    testing::AllOf(HasSubstr("Total Selling Price $        70.00"),
                                   Not(ContainsRegex(" (6|60|48)\\.00|33\\.3|Total Profit"))));
    }
    // The level is kept as text, and 6 is the first of the two tried here that shows costs.
    shared.user_level = "6";
    EXPECT_THAT(margins("PS"), HasSubstr("Total Average Cost  $        48.00"));
}

TEST_F(OrdersBooked, AnExceptionMarginHidesTheOtherDocumentsButStillCountsThem) {
    // A document is listed when its margin is below the limit. Order 1001 earns 33.333 percent, so
    // 33.33 leaves it out and 33.34 brings it in.
    EXPECT_EQ(numbers_in(margins("OS", "33.33")), "");
    EXPECT_EQ(numbers_in(margins("OS", "33.34")), "1");
    EXPECT_EQ(numbers_in(margins("OS", "40.01")), "12");
    // Credit note 1002 earns exactly 40 percent, which is not below the limit, so its customer
    // disappears as well. The total of 70.00 still includes its -20.00.
    EXPECT_THAT(margins("CD", "40"), testing::AllOf(HasSubstr("ACME   - "), Not(HasSubstr("BAKER")),
                                                    HasSubstr(letter_spaced(". Exception Margin 40%)")),
                                                    HasSubstr("Selling Price $        70.00")));
    // In the product layout the limit applies to the single row, so BAKER goes and DEPOT stays.
    EXPECT_THAT(margins("PD", "40"), testing::AllOf(HasSubstr("DEPOT"), Not(HasSubstr("BAKER"))));
}

TEST_F(OrdersBooked, MarginsFollowThePricingUnitAndTheEffectiveQuantity) {
    // The cost follows the same unit as the price: 250 × 4 / 100 = 10.00. For NUT the 2 shipped
    // count, times 12, which makes 24 pieces and not 36.
    company.invoice("YANKEE",
                    {{.item = "NON", .ordered = 250, .price = 8, .price_multiplier = 100, .cost = 4},
                     {.item = "NUT", .ordered = 3, .shipped = 2, .conversion_factor = 12}});
    // 20.00 and 60.00, at a cost of 10.00 and 24.00.
    EXPECT_THAT(margins("OS"), ContainsRegex("Invoice #5001 [^\n]* 80\\.00 +34\\.00 +46\\.00 +57\\.5\r"));
    // The 48.00 of the fixture's documents and the 34.00 of this invoice.
    EXPECT_THAT(margins("PS"), HasSubstr("Total Average Cost  $        82.00"));
}

TEST_F(OrdersBooked, MarginsSetWhatWasBilledInHomeFundsAgainstWhatLeftOrCameBackToStock) {
    // Must be set before the invoice to YANKEE is made and the reports are run, as the expected
    // home figures depend on it.
    shared.exchange_rate = 1.36F;
    // Items not on file, which keep the costs typed on their lines. Credited 5, of which 3 come back; a price
    // allowance, which returns nothing; 10 sold to YANKEE in US funds.
    company.posted_credit_note("BAKER",
                               {{.item = "NON", .ordered = 5, .shipped = 3, .price = 6.40, .cost = 4}});
    // Nothing comes back to stock, so the cost is 0.00 and the whole -32.00 counts as margin, 100
    // percent.
    company.posted_credit_note("BAKER",
                               {{.item = "NON", .ordered = 5, .shipped = 0, .price = 6.40, .cost = 4}});
    company.invoice("YANKEE", {{.item = "NON", .ordered = 10, .price = 78.28, .cost = 49.50}});
    // Processed credit note 5001 bills 5 × 6.40 = 32.00 but costs just the 3 that came back, 3 ×
    // 4.00 = 12.00. The open credit note 1002 is costed for the 2 credited, 2 × 6.00 = 12.00.
    const struct {
        const char* document;
        const char* selling_cost_margin_percent;
    } documents[] = {{"1001  Order", "90\\.00 +60\\.00 +30\\.00 +33\\.3"},
                     {"1002  Credit note", "-20\\.00 +-12\\.00 +-8\\.00 +40\\.0"},
                     {"1003  Processed CN#5001", "-32\\.00 +-12\\.00 +-20\\.00 +62\\.5"},
                     {"1004  Processed CN#5002", "-32\\.00 +0\\.00 +-32\\.00 +100\\.0"},
                     // 782.80 and 281.81 more at the rate; 10 at 49.50.
                     {"1005  Invoice #5003", "1064\\.61 +495\\.00 +569\\.61 +53\\.5"}};
    const std::string summary = margins("OS");
    for (const auto& [document, figures] : documents) {
        // The part that excludes line breaks keeps the match within one printed line, so the
        // figures of another document cannot satisfy it.
        EXPECT_THAT(summary, ContainsRegex(std::string(document) + " [^\n]* " + figures + "\r")) << document;
    }
    // 90.00 - 20.00 - 32.00 - 32.00 + 1,064.61 = 1,070.61.
    EXPECT_THAT(summary, HasSubstr("Total Selling Price $     1,070.61"));
    // 60.00 - 12.00 - 12.00 - 0.00 + 495.00 = 531.00. The cost is already in home funds, and the
    // rate is not applied to it.
    EXPECT_THAT(summary, HasSubstr("Total Average Cost  $       531.00"));
    EXPECT_THAT(summary, HasSubstr("Total Profit Margin %         50.4"));
    // A unit of 78.28 is 106.46 at home.
    EXPECT_THAT(margins("OD"), ContainsRegex("NON +10\\.00 +106\\.46 +0\\.00 +49\\.50 +56\\.96 +53\\.5\r"));
    // The invoice earns 569.61 / 1,064.61, or 53.504 percent. It prints as 53.5 but is not below
    // 53.5, so it is listed from 53.6 on. The two processed credit notes are above both limits.
    EXPECT_EQ(numbers_in(margins("OS", "53.5")), "12");
    EXPECT_EQ(numbers_in(margins("OS", "53.6")), "125");

    // The orders booked report keeps each document in its own funds, as it was billed.
    const std::string booked_summary = booked("OS");
    EXPECT_THAT(booked_summary, ContainsRegex("1004  Processed CN#5002 [^\n]* \\$  -32\\.00\r"));
    EXPECT_THAT(booked_summary, ContainsRegex("1005  Invoice #5003 [^\n]* \\$  782\\.80\r"));
}

TEST_F(OrdersBooked, FiltersChooseDocumentsOfEveryStatusButDeleted) {
    // The early order date sets this invoice apart from the other documents, so that an answer
    // about dates can leave it out.
    company.invoice("ACME", {{.item = "NUT", .ordered = 1}},
                    [](DocumentHeader& sale) { sale.order_date = "960201"; });
    // The inner call creates the order and returns its record number, and the outer one marks that
    // record deleted. Its number, 1004, must then be missing from the lists below.
    company.change_document(company.order("ACME", {}),
                            [](DocumentHeader& gone) { gone.status = DocumentStatus::deleted; });
    EXPECT_EQ(numbers_in(booked("OS")), "123");
    // The item filter selects the invoice, the one document with NUT that is not deleted.
    EXPECT_EQ(numbers_in(print("OEBK", OEBK, enter(4) + "NUT" + enter(5) + "OS\r")), "3");
    // Answering N after the layout and accepting the next two fields leaves out the invoice of
    // February 1.
    EXPECT_EQ(numbers_in(print("OEBK", OEBK, enter(9) + "OSN\r\r")), "12");
    EXPECT_EQ(numbers_in(print("OEBK", OEBK, "{end}\r")), "123");
    // A cancelled run ends with the message and without the grand total, whereas the backlog
    // report still prints one.
    EXPECT_THAT(booked("OS", halt),
                testing::AllOf(HasSubstr("--- Report Printing Cancelled ---"), Not(HasSubstr("Total V"))));

    // The runs above have left their jobs here; without clearing them the check for an empty list
    // would say nothing about the next run.
    ports.jobs.clear();
    // No document fits CASH, so the program returns to the menu without sending a page.
    EXPECT_EQ(run("OEBK", OEBK, {{"Specify", "CASH" + enter(12)}, confirm}), "MENU");
    EXPECT_TRUE(ports.jobs.empty());
}

TEST(LayeredCost, TakesTheOlderLayerFirst) {
    // 5 at 4 and 3 at 6 make 38, and 38 / 8 = 4.75.
    EXPECT_EQ(layered_cost({{5, 4}, {10, 6}}, 8), 4.75);
    // (5 × 4 + 2 × 6) / 7 = 32 / 7, kept to four decimals.
    EXPECT_EQ(layered_cost({{5, 4}, {10, 6}}, 7), 4.5714);
    EXPECT_EQ(layered_cost({{5, 4}, {10, 6}}, 5), 4);
    // With nothing in the newer layer, the older cost stands for the whole quantity, although 8 is
    // more than the 5 on hand.
    EXPECT_EQ(layered_cost({{5, 4}, {0, 6}}, 8), 4);
    // A newer layer without a cost is left out too; blending it in as zero would give 20 / 8 =
    // 2.5.
    EXPECT_EQ(layered_cost({{5, 4}, {10, 0}}, 8), 4);
    // A quantity of 0 must not lead to a division by zero, and even an overdrawn older layer
    // supplies its cost.
    EXPECT_EQ(layered_cost({{-1, 4}, {10, 6}}, 0), 4);
}

}  // namespace
}  // namespace torvanek::reports
