/*
 * Prints picking slips for orders in a test company and checks their pages, prices, serial numbers
 * and foot; two tests print packing slips as well. Each test sets up the company, its items,
 * serial records or layout first, then enters a document and passes its record and the keys to
 * print. Whole forms are compared through form_bytes where the spacing matters, while the other
 * checks look for a line or a piece of text.
 */
#include "tests/documents/slips/slip_fixture.h"
#include "tests/support/lay_out.h"

namespace torvanek::documents {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

// These two lines make up the foot with the value of sales. They are compared byte for byte, so
// the runs of blanks count.
constexpr const char* shipper = "Shipper:             Date Shipped:         # of Cartons:          Weight:";
constexpr const char* prepared = "Prepared by:                 Date:         Inspected by:            Date:";

struct PickSlips : SlipTest {
    /// Twenty-four lines at 10 characters per inch: the order number, and two details from line 6 on.
    FormLayout short_form() const {
        FormLayout layout{.detail_start_line = 6,
                          .detail_line_count = 2,
                          .total = {20, 1},
                          .form_physical_lines = 24,
                          .characters_per_inch = 10};
        layout.order_info[OrderInfoField::order_number] = {3, 1};
        layout.detail_columns[SlipColumn::product_code] = 1;
        return layout;
    }
};

TEST_F(PickSlips, TheStandardForm) {
    // The code must come out once, ahead of the form, and takes up no place in its lines.
    shared.printer_12cpi = "<12>";
    company.change_item("BOLT", [](Item& bolt) { bolt.bin_location = "A-17"; });
    // The value of sales counts what is shipped: 2.5 * 10.00 = 25.00, not the 100.00 ordered. The
    // deposit of 20 is not taken off it, but prints as a line after the details and again in the
    // foot.
    const auto order = company.order(
        "DEPOT", {{.item = "BOLT", .ordered = 10, .shipped = 2.5}, {.description = "Handle with care"}},
        [](DocumentHeader& header) {
            header.po_number = "PO-9";
            header.ship_via = "Truck";
            header.delivery_terms = "FOB";
            header.comment = "Rush";
            header.deposit_or_restocking = 20;
        });

    const std::string expected = form_bytes(
        66, {{1, in_columns({{40, "P I C K   S L I P"}})},
             {9, in_columns({{4, "Our Order   : 1001"}, {54, "P.O. No.    : PO-9"}})},
             {10, in_columns({{4, "Date Ordered: Mar 15/96"}})},
             {13, in_columns({{4, "Sold to: DEPOT"}})},
             {14, in_columns({{7, "Acme Hardware"}, {60, "Acme Depot"}})},
             {15, in_columns({{7, "12 Mill Street"}, {60, "90 Dock Road"}})},
             {16, in_columns({{7, "Guelph, Ontario"}, {60, ""}})},
             {17, blanks(59)},
             {18, in_columns({{7, "N1H 2A9"}, {60, ""}})},
             {19, in_columns({{54, "P.O. Date   : Mar 15/96"}})},
             {21, in_columns({{4, "Delivery: FOB"}, {36, "Ship Via: Truck"}, {80, "Salesrep: JS"}})},
             {22, in_columns({{4, "PST: Extra"}, {24, "Terms: Net 30"}, {48, "Instruction: Rush"}})},
             {25, in_columns({{4, "PRODUCT"},
                              {26, "D E S C R I P T I O N"},
                              {64, "BIN"},
                              {73, "ORDERED"},
                              {83, "SHIPPED"}})},
             {26, in_columns({{4, "------------"},
                              {19, repeated('-', 35)},
                              {62, "--------"},
                              {73, "-------"},
                              {83, "-------"}})},
             {27, in_columns({{4, "BOLT"}, {19, "Carriage bolt"}, {62, "A-17"}, {78, "10"}, {86, "2.50"}})},
             {28, in_columns({{19, "Handle with care"}, {83, ""}})},
             {29, in_columns({{19, "Down payment $     20.00"}})},
             {56, shipper},
             {57, prepared},
             {58, "Value of sales:      $25.00 (Deposit: $    20.00)"}});
    EXPECT_EQ(print(order, "I\r"), "<12>" + expected);
    EXPECT_EQ(status(order), DocumentStatus::printed_order);
    // Printing changes the order's status, so the company's books are checked again afterwards.
    expect_sound_books(company);
}

TEST_F(PickSlips, EachProductLineHasItsOwnPagesAndEveryFormKeepsItsLength) {
    FormLayout layout = short_form();
    layout.header_lines[2] = "Depot Copy";
    // It begins under the end of the order number.
    layout.order_info[OrderInfoField::sales_rep] = {3, 17};
    set_layout(Form::picking_slip, layout);
    const auto order = company.order("ACME",
                                     {{.item = "LABOUR", .ordered = 1},
                                      {.item = "NUT", .ordered = 2},
                                      {.item = "BOLT", .ordered = 1},
                                      {.description = "About the bolt"}},
                                     [](DocumentHeader& header) { header.deposit_or_restocking = 5; });
    const auto page = [](const std::string& number, std::map<int, std::string> lines) {
        lines[1] =
            in_columns({{32, "P I C K   S L I P"}}) + (number.empty() ? "" : blanks(21) + "Page  " + number);
        lines[2] = in_columns({{35, "Depot Copy"}});
        lines[3] = "Our Order   : 1001\b\bSalesrep: JS";
        lines[4] = "PRODUCT";
        lines[5] = "------------";
        return form_bytes(24, lines);
    };

    // NUT and BOLT fill the first page in the order they were entered. The text line goes with
    // them and takes page 2, which looks empty because only the product code has a column. LABOUR
    // starts page 3 although it was entered first, and the down payment fills that page, so the
    // foot needs a fourth.
    EXPECT_EQ(print(order, "IL\r"), page("", {{6, "NUT"}, {7, "BOLT"}}) + page("2", {}) +
                                        page("3", {{6, "LABOUR"}, {7, "Down payment $      5.00"}}) +
                                        page("4", {{14, shipper},
                                                   {15, prepared},
                                                   {16, "Value of sales:      $55.00 (Deposit: $     5.00)"},
                                                   {17, in_columns({{44, "Product line: Services"}})}}));

    // The mask H? keeps the Hardware line only. The value then covers just the goods listed: 2 *
    // 2.50 + 10.00 = 15.00 instead of 55.00.
    const std::string masked = print(order, "IL\tH?\r");
    EXPECT_THAT(masked, Not(HasSubstr("LABOUR")));
    EXPECT_THAT(masked, HasSubstr("$15.00"));
    EXPECT_THAT(masked, HasSubstr("Product line: Hardware"));
    EXPECT_THAT(print(order, "IC"), HasSubstr("BOLT\r\n"));
}

TEST_F(PickSlips, PricesAndExtensions) {
    FormLayout layout = short_form();
    layout.detail_line_count = 9;
    layout.detail_columns[SlipColumn::list_price] = 6;
    layout.detail_columns[SlipColumn::extension] = 16;
    set_layout(Form::picking_slip, layout);
    // Prices show four decimals only when they need them. A discount is taken off the price shown,
    // 20 less 12.3% being 17.54, and 2 of them make 35.08; the float 12.3F must not add stray
    // decimals. At 100% the full 2.50 stays and the extension reads N/C. A zero price reads
    // Included, and nothing shipped leaves the extension blank.
    const auto order = company.order("ACME", {{.item = "NUT", .ordered = 1, .price = 12.3456},
                                              {.item = "NUT", .ordered = 2, .price = 20, .discount = 12.3F},
                                              {.item = "NUT", .ordered = 1, .discount = 100},
                                              {.item = "NON", .ordered = 1, .price = 0},
                                              {.item = "NUT", .ordered = 1, .shipped = 0}});

    const auto lines = lay_out(print(order, "I\r"));
    EXPECT_THAT(std::vector(lines.begin() + 5, lines.begin() + 10),
                testing::ElementsAre("NUT     12.3456       12.35", "NUT       17.54       35.08",
                                     "NUT        2.50         N/C", "           0.00    Included",
                                     "NUT        2.50"));
}

TEST_F(PickSlips, AWorkOrderHasItsOwnWordsAndNoFoot) {
    // The company name is the only setting changed, so it alone turns the standard form into a
    // work order.
    shared.company_name = "ZURVO KEMPT LTD.";
    const std::string printed = print(company.order("ACME", {{.item = "NUT", .ordered = 1}}), "I\r");
    EXPECT_THAT(lay_out(printed), Contains(in_columns({{40, "W O R K   O R D E R"}})));
    EXPECT_THAT(printed,
                testing::AllOf(HasSubstr("Reference: "), HasSubstr("  DATE  "), Not(HasSubstr("Shipper"))));
}

TEST_F(PickSlips, SerialNumbersFollowTheirLine) {
    company.change_header(INVENTOR(station),
                          [](InventoryControl& control) { control.serial_tracking = "Y"; });
    company.add_serial("NUT", {.serial_number = "L7"});
    // The first order entered in a test gets the number 1001, so this record belongs to the order
    // made below. The quantity is stored as -3 and must print as 3.
    company.add_serial("NUT", {.serial_number = "L7",
                               .customer_code = "ACME",
                               .order_number = "1001",
                               .order_qty = -3,
                               .serial_status = SerialStatus::on_order,
                               .source_code = "IV"});
    const auto lines = lay_out(print(company.order("ACME", {{.item = "NUT", .ordered = 3}}), "I\r"));
    EXPECT_EQ(lines.at(27), in_columns({{22, "L7"}}));
    EXPECT_EQ(lines.at(28), in_columns({{23, "3"}}));
}

// Both serial numbers are on the order for 2, but only L7 has an invoiced quantity, so only L7 is
// listed. The two plain records without a customer must not bring L8 onto the slip.
TEST_F(PickSlips, AReprintedPackingSlipListsWhatItsOrderStillShips) {
    company.change_header(INVENTOR(station),
                          [](InventoryControl& control) { control.serial_tracking = "Y"; });
    const auto invoice = company.invoice("ACME", {{.item = "NUT", .ordered = 3, .shipped = 2}});
    const DocumentHeader posted = company.document(invoice);
    company.add_serial("NUT", {.serial_number = "L7"});
    company.add_serial("NUT", {.serial_number = "L8"});
    // The order number is read from the posted invoice, which ties the records to the order it
    // came from. Quantities are stored as negatives, so 2 shipped becomes -2.
    const auto sold = [&](const char* number, float shipped) {
        return company.add_serial("NUT", {.serial_number = number,
                                          .customer_code = "ACME",
                                          .order_number = posted.order_number,
                                          .order_qty = -2,
                                          .invoiced_qty = -shipped,
                                          .serial_status = SerialStatus::on_order,
                                          .source_code = "IV"});
    };
    const RecordNumber l7 = sold("L7", 2);
    sold("L8", 0);

    // Posted in a batch, the records stay as they were on the order: the slip lists what shipped.
    std::string printed = print(invoice, "A\r");
    EXPECT_THAT(printed, HasSubstr("L7"));
    EXPECT_THAT(printed, Not(HasSubstr("L8")));

    // A posting that marks them invoiced takes them from the order, and its reprinted slip lists none.
    const INSERIAL inserial(station);
    // The whole record is read and written back, so its customer, order and quantities stay as
    // they were and only the invoice number and status can change the outcome.
    SerialRecord invoiced = inserial.read(l7);
    invoiced.invoice_number = posted.invoice_number;
    invoiced.serial_status = SerialStatus::invoiced;
    company.updating({inserial}, [&] { inserial.write(l7, invoiced); });
    printed = print(invoice, "A\r");
    EXPECT_THAT(printed, Not(HasSubstr("L7")));
}

// A print that never ended would not come back to its check, so finding the text shows that it
// finished.
TEST_F(PickSlips, NoLayoutMakesEitherFormLoop) {
    const auto order = company.order("ACME", {{.item = "NUT", .ordered = 1}, {.item = "BOLT", .ordered = 1}});
    // Zero leaves a field unplaced, 1 is the top left corner, -9 lies before the form and 250
    // beyond its end. The same number goes into the detail start, the total, every heading and
    // every column, so the fields also collide.
    for (const int number : {0, 1, -9, 250}) {
        FormLayout layout{.detail_start_line = number, .detail_separator = 2, .total = {number, number}};
        layout.heading.fill({number, number});
        layout.detail_columns.fill(number);
        // Both forms get the layout, since the loop prints the order once as each.
        for (const Form form : {Form::picking_slip, Form::packing_slip}) set_layout(form, layout);
        EXPECT_THAT(print(order, "I\r"), HasSubstr("Shipper"));
        EXPECT_THAT(print(order, "A\r"), HasSubstr("Head Office"));
    }
}

}  // namespace
}  // namespace torvanek::documents
