/*
 * Prints packing slips and order confirmations for documents in a test company and compares them
 * with the expected form, byte for byte or line by line. The fixture keeps a small layout that a
 * test adjusts and then hands over with set_layout; the first test leaves that step out and so
 * gets the standard form. After that a document is entered, print is given the keys to press, and
 * its output is held against form_bytes or split by lay_out. The last test prints nothing and
 * checks the arithmetic of packing_totals directly.
 */
#include "documents/slips/packing_totals.h"
#include "tests/documents/slips/slip_fixture.h"
#include "tests/support/lay_out.h"

namespace torvanek::documents {
namespace {

void add_freight(DocumentHeader& header) {
    header.charge_lines[0] = {.charge_account = Accounts::freight,
                              .charge_amount = 10,
                              .charge_tax1_percent = 8,
                              .charge_tax2_percent = 7};
}

struct PackingSlips : SlipTest {
    PackingSlips() {
        layout.heading[HeadingField::sold_to_code] = {3, 1};
        layout.detail_columns[SlipColumn::description] = 1;
        layout.detail_columns[SlipColumn::extension] = 40;
    }

    // The figure ends in column 49, the last of the ten columns that begin at the extension
    // column, 40. "100.00" is six characters long, so it starts at 50 - 6 = 44.
    static std::string amount(const std::string& label, const std::string& figure) {
        return in_columns({{1, label}, {50 - length_of(figure), figure}});
    }

    // These values are set before the constructor body adds the heading and columns. Each test
    // gets a new fixture, so a layout changed in one test does not reach the next.
    FormLayout layout{.detail_start_line = 5,
                      .detail_line_count = 20,
                      .form_physical_lines = 30,
                      .characters_per_inch = 10};
    const std::string division = in_columns({{34, "Head Office"}});
    const std::string rule = amount("", "----------");
};

TEST_F(PackingSlips, TheStandardFormHasNoTitleAndNoTotals) {
    const auto order = company.order("BAKER", {{.item = "NUT", .ordered = 12, .shipped = 4}},
                                     [](DocumentHeader& header) { header.carton_count = 3; });
    EXPECT_EQ(print(order, "A\r"),
              form_bytes(66, {{2, in_columns({{42, "Head Office"}})},
                              {3, blanks(79)},
                              {8, in_columns({{10, "Baker Brothers"}, {54, "Baker Brothers"}})},
                              {9, in_columns({{10, "7 King Street"}, {54, "7 King Street"}})},
                              {10, blanks(53)},
                              {11, blanks(53)},
                              {12, blanks(53)},
                              {15, blanks(10)},
                              {19, in_columns({{15, "Mar 15/96"},
                                               {30, "1001"},
                                               {41, "JS"},
                                               {50, "Extra"},
                                               {70, "Extra"},
                                               {85, "2/10 Net 30"}})},
                              {23, in_columns({{1, "Mar 15/96"}, {55, "PPD"}, {93, "3"}})},
                              {28, in_columns({{5, "12"}, {14, "4"}, {26, "NUT"}, {41, "Wing nut"}})}}));
    EXPECT_EQ(status(order), DocumentStatus::printed_order);
}

// The 10% comes off the goods but not off the freight: 100.00 - 10.00 + 10.00 leaves 100.00 to
// tax, and 7.00 and 8.00 bring the total to 115.00. The provincial tax is not charged on the GST
// here, or it would be 8.56.
TEST_F(PackingSlips, AConfirmationAddsUpToItsTotal) {
    layout.general_messages[1] = "Thank you";
    set_layout(Form::packing_slip, layout);
    const auto order = company.order("DEPOT", {{.item = "BOLT", .ordered = 10}}, [](DocumentHeader& header) {
        header.discount_percent = 10;
        add_freight(header);
    });

    // 7% and 8% of 90.00 and of the freight.
    EXPECT_EQ(print(order, "C"), form_bytes(30, {{1, in_columns({{28, "C O N F I R M A T I O N"}})},
                                                 {2, division},
                                                 {3, "ACME"},
                                                 {5, amount("Carriage bolt", "100.00")},
                                                 {6, rule},
                                                 {7, amount("Subtotal", "100.00")},
                                                 {9, amount("Less discount  10.00%", "10.00")},
                                                 {11, amount("Discounted Subtotal", "90.00")},
                                                 {13, amount("Freight", "10.00")},
                                                 {15, amount("GST #R123456789", "7.00")},
                                                 {17, amount("Provincial Sales Tax", "8.00")},
                                                 {18, rule},
                                                 {20, amount("Total", "115.00")},
                                                 {21, amount("", "==========")},
                                                 {23, "Thank you"}}));
}

TEST_F(PackingSlips, AConfirmationBillsWhatTheInvoiceWill) {
    set_layout(Form::packing_slip, layout);
    const struct {
        const char* what;
        const char* country;
        Company::Adjust adjust;
        std::vector<std::string> totals;
    } cases[] = {
        // 106.00 of goods and charges, with 7% and 8% on them.
        {"a charge taken off",
         "C",
         [](DocumentHeader& header) {
             add_freight(header);
             header.charge_lines[2] = header.charge_lines[0];
             header.charge_lines[2].charge_amount = -4;
         },
         {amount("Subtotal", "100.00"), "", amount("Freight", "10.00"), "", amount("Freight", "-4.00"), "",
          amount("GST #R123456789", "7.42"), "", amount("Provincial Sales Tax", "8.48"), rule, "",
          amount("Total", "121.90")}},
        // A fifth of the goods comes off, and a fifth of their taxes.
        {"an amount off",
         "C",
         [](DocumentHeader& header) { header.discount_amount = 20; },
         {amount("Subtotal", "100.00"), "", amount("Less discount $    20.00", "20.00"), "",
          amount("Discounted Subtotal", "80.00"), "", amount("GST #R123456789", "5.60"), "",
          amount("Provincial Sales Tax", "6.40"), rule, "", amount("Total", "92.00")}},
        // 7 parts in 107 of the goods, which the total has already.
        {"a tax in the prices",
         "U",
         [](DocumentHeader& header) { header.tax2_code = "I"; },
         {amount("Subtotal", "100.00"), "", "Included $    6.54 City Sales Tax", "",
          amount("State Sales Tax", "8.00"), rule, "", amount("Total", "108.00")}},
    };
    for (const auto& [what, country, adjust, totals] : cases) {
        // The country stays set from one case to the next, so every case has to give its own.
        shared.country_code = country;
        const auto order = company.order("DEPOT", {{.item = "BOLT", .ordered = 10}}, adjust);
        const std::vector<std::string> lines = lay_out(print(order, "C"));
        // Stops the test before the iterators below could run past the end of a short slip.
        ASSERT_GE(lines.size(), 6 + totals.size()) << what;
        EXPECT_EQ(std::vector(lines.begin() + 6, lines.begin() + 6 + std::ssize(totals)), totals) << what;
    }
}

TEST_F(PackingSlips, OnlyAFlagOfYChargesTheFirstTaxOnTheSecond) {
    set_layout(Form::packing_slip, layout);
    // 8% of the freight of 10.00, or of 10.70 with its 7% GST.
    for (const auto& [flag, tax1] : {std::pair{"Y", "0.86"}, {"N", "0.80"}, {" ", "0.80"}}) {
        company.set_divisions({{"01", "Head Office", 8, 7, "01", "Counter", flag}});
        // A line with text alone has no value, so the freight is all there is to tax.
        const auto order = company.order("DEPOT", {{.description = "Note"}}, add_freight);
        EXPECT_EQ(lay_out(print(order, "C")).at(11), amount("Provincial Sales Tax", tax1)) << "flag " << flag;
    }
}

TEST_F(PackingSlips, ASecondPageAndAPlacedTotal) {
    layout.detail_line_count = 2;
    layout.total = {12, 40};
    set_layout(Form::packing_slip, layout);
    const auto order =
        company.order("YANKEE", {{.item = "NUT", .ordered = 2}, {.item = "BOLT", .ordered = 1}});

    EXPECT_EQ(print(order, "AC"), form_bytes(30, {{2, division},
                                                  {3, "YANKEE"},
                                                  {5, amount("Carriage bolt", "10.00")},
                                                  {6, amount("Wing nut", "5.00")},
                                                  {7, rule},
                                                  {12, amount("", "Cont'd")}}) +
                                      form_bytes(30, {{1, in_columns({{70, "Page  2"}})},
                                                      {2, division},
                                                      {3, "YANKEE"},
                                                      {5, amount("Subtotal", "15.00")},
                                                      {6, rule},
                                                      {12, amount("", "15.00")}}));

    layout.detail_columns[SlipColumn::extension] = 0;
    set_layout(Form::packing_slip, layout);
    EXPECT_EQ(lay_out(print(order, "A\r")).at(11), amount("", "15.00"));
}

TEST_F(PackingSlips, AnInvoiceShowsItsBackOrdersAndStaysUnprinted) {
    shared.company_name = "MOSK TALEN INC.";
    layout.total = {28, 40};
    layout.detail_columns[SlipColumn::bin_location] = 52;
    set_layout(Form::packing_slip, layout);
    const auto invoice =
        company.invoice("ACME", {{.item = "BOLT", .ordered = 10, .shipped = 4}}, add_freight);
    company.change_document(
        invoice, [](DocumentHeader& header) { header.job_backorder_flag = header.paid_flag = "Y"; });
    // The order is short by 10 - 4 = 6, but 5 is stored, so the slip passes only if it prints the
    // stored quantity and does not work out its own.
    company.change(IVBODY(station), 2, [](DocumentLine& line) { line.backordered_qty = 5; });

    const auto lines = lay_out(print(invoice, "A\r"));
    EXPECT_EQ(lines.at(4), in_columns({{8, "D E S C R I P T I O N"}, {41, "EXTENSION"}, {54, "BIN"}}));
    EXPECT_EQ(lines.at(6), amount("Carriage bolt", "40.00") + "       5");
    EXPECT_EQ(lines.at(10), amount("Freight", "10.00"));
    // The paid flag puts these words where the placed total would be.
    EXPECT_EQ(lines.at(27), amount("", "Pd in full"));
    EXPECT_EQ(status(invoice), DocumentStatus::invoice);
}

// Both slips come from one run, so a division name or tax flag kept from the first order would
// show on the second. The second form starts at index 30: its division line, 31, is empty, and its
// tax is 8% of 10.00, not of 10.70.
TEST_F(PackingSlips, AnUnknownDivisionTakesNothingFromTheOrderBefore) {
    company.set_divisions({{"01", "Head Office", 8, 7, "01", "Counter", "Y"}});
    set_layout(Form::packing_slip, layout);
    company.order("ACME", {{.description = "Known"}}, add_freight);
    const auto stray = company.order("ACME", {{.description = "Stray"}}, add_freight);
    company.change_document(stray, [](DocumentHeader& header) {
        header.division = "77";
        header.charge_lines[0].charge_account = "999";
    });

    run("OESL", OESL, {{"p'I'ck", "A{end}"}, confirm, ready});
    const auto lines = lay_out(ports.printed());
    EXPECT_EQ(lines.at(11), amount("Provincial Sales Tax", "0.86"));
    EXPECT_EQ(lines.at(31), "");
    // The account prints at its full width of six, hence the three blanks inside the quotes.
    EXPECT_EQ(lines.at(37), amount("Account '999   ' no longer on file", "10.00"));
    EXPECT_EQ(lines.at(41), amount("Provincial Sales Tax", "0.80"));
}

// The goods are 3 * 12 * 50 / 100 = 18 for A, 1 * 2 * 7 = 14 for B and nothing for C, which is
// fully discounted. The discount of 500 is held to that 32, so only the charge of 107 is left. Its
// included tax2 is 107 * 7 / 107 = 7, its tax1 is 10.70, and the total adds tax1 alone.
TEST(PackingTotals, IncludedTaxAndADiscountAmount) {
    DocumentHeader order{
        .status = DocumentStatus::order, .tax2_code = "I", .discount_amount = 500, .lines_tax2_gross = 3};
    order.charge_lines[1] = {
        .charge_account = "1", .charge_amount = 107, .charge_tax1_percent = 10, .charge_tax2_percent = 7};
    const DocumentLines lines = {
        {2,
         {.item_code = "A",
          .shipped_qty = 3,
          .unit_price = 50,
          .price_multiplier = 100,
          .conversion_factor = 12}},
        {3, {.item_code = "B", .shipped_qty = 1, .unit_price = 2, .total_multiplier = 7}},
        {4, {.item_code = "C", .shipped_qty = 1, .unit_price = 9, .discount_percent = 100}}};

    const PackingTotals totals = packing_totals(order, lines, true, {});
    EXPECT_EQ(totals.subtotal, 32);
    EXPECT_EQ(totals.discount, 32);
    // All of the goods come off, and their taxes with them: what is left is the charge's.
    EXPECT_EQ(totals.tax2, 7);
    EXPECT_EQ(totals.tax1, 10.70);
    EXPECT_EQ(totals.total, 117.70);
}

}  // namespace
}  // namespace torvanek::documents
