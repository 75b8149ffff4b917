/*
 * Checks the rules behind an invoice without a company, a screen or a printer: which documents a
 * selection takes, when an early payment discount ends, and how headings, details, totals and
 * summary fields are worded and placed. The fixture holds one invoice and one layout, which a test
 * alters before it asks for lines. The lines are spelled out as column and text, so an expectation
 * shows where a figure stands as well as what it says. The amounts in the header are set by hand
 * and have to agree with one another, since the printed column is expected to add up.
 */
#include <functional>

#include <gmock/gmock.h>

#include "documents/invoices/document_selection.h"
#include "documents/invoices/invoice_details.h"
#include "documents/invoices/invoice_heading.h"
#include "documents/invoices/invoice_totals.h"
#include "documents/invoices/terms_discount.h"

namespace torvanek::documents {
namespace {

using testing::Contains;
using testing::ElementsAre;
using Texts = std::vector<std::string>;

/// "14:Subtotal|70:    100.00", without the columns at which nothing is printed.
std::string spelled(const FormLine& line) {
    std::string all;
    for (const auto& [column, text] : line) {
        // Empty texts are left out here, so a line that is only padded is spelled as an empty
        // string.
        if (!text.empty()) all += (all.empty() ? "" : "|") + std::to_string(column) + ":" + text;
    }
    return all;
}

TEST(InvoiceTermsDiscount, HoldsUntilTheDayAfterItsDays) {
    const Terms terms = {.discount_percent = 2, .discount_days = 10};
    // The date is the invoice date plus the days plus one: 25 January and 10 days give 4 February,
    // so 5 February is printed. The other cases cross the end of February with and without a leap
    // day, the end of a year and the end of the century.
    const std::pair<const char*, const char*> cases[] = {{"950125", "950205"},
                                                         {"960220", "960302"},
                                                         {"950220", "950303"},
                                                         {"951225", "960105"},
                                                         {"991225", "000105"}};
    for (const auto& [invoiced, due] : cases) EXPECT_EQ(terms_discount(terms, invoiced)->due_date, due);
    // A percentage without days, or days without a percentage, gives no discount at all.
    EXPECT_FALSE(terms_discount({.discount_percent = 2}, "960315"));
    EXPECT_FALSE(terms_discount({.discount_days = 10}, "960315"));
}

TEST(InvoiceSelection, TakesPostedDocumentsOfItsKindsAndThePrintedOnesOnlyForAReprint) {
    const auto statuses = [](InvoiceSelection selection) {
        // The limits are padded to six characters, and 9 must be compared in the same way: as bare
        // text "9" would sort after "10".
        selection.numbers = {"     1", "    10"};
        std::string admitted;
        for (int status = 1; status <= 9; ++status) {
            if (selection.admits(
                    {.status = DocumentStatus{status}, .invoice_number = "9", .customer_code = "A"}))
                admitted += std::to_string(status);
        }
        return admitted;
    };
    // 3 and 4 are an invoice before and after printing, 6 and 7 the same for a credit note. A
    // reprint adds the printed ones to the others and does not replace them.
    EXPECT_EQ(statuses({}), "36");
    EXPECT_EQ(statuses({.reprint = true}), "3467");
    EXPECT_EQ(statuses({.invoices = false, .reprint = true}), "67");
    EXPECT_EQ(statuses({.credit_notes = false}), "3");
    // The document belongs to no job, has customer A and names neither division nor profit center,
    // so each of these four filters on its own must shut it out.
    EXPECT_EQ(statuses({.jobs_only = true}), "");
    EXPECT_EQ(statuses({.customer = {"B"}}), "");
    EXPECT_EQ(statuses({.division = {"02"}}), "");
    EXPECT_EQ(statuses({.profit_center = {"02"}}), "");
}

/// Goods of 100.00 with both taxes, on a form with the description at column 14 and the extension at 70.
struct InvoiceRules : testing::Test {
    InvoiceRules() {
        column(InvoiceColumn::description) = 14;
        column(InvoiceColumn::extension) = 70;
        header.status = DocumentStatus::invoice;
        header.invoice_date = "960315";
        // The taxes are 8% and 7% of these 100.00, which makes the total 115.00.
        header.lines_subtotal = header.lines_discounted = 100;
        header.lines_tax1 = 8;
        header.lines_tax2 = 7;
        header.document_total = 115;
    }

    // Returns a reference, so a test can move a column by assigning to the result.
    int& column(int field) { return layout.detail_columns[field]; }

    Texts totals(const DetailSums& sums = {}) const {
        Texts lines;
        // The layout is prepared afresh on each call, so changes a test makes to it take effect
        // without further steps.
        for (const FormLine& line : totals_block(invoice, InvoiceLayout(layout), sums))
            lines.push_back(spelled(line));
        return lines;
    }

    Texts summary(const DetailSums& sums = {}) const {
        const InvoiceLayout prepared(layout);
        Texts fields;
        for (const SummaryItem& item : prepared.summary_items) {
            // Items without a place on the form are passed over, so an expected list holds just
            // what would be printed.
            if (item.placed()) fields.push_back(spelled(summary_field(invoice, prepared, sums, item)));
        }
        return fields;
    }

    InvoiceDetail detail(const DocumentLine& line) const {
        // The list price and the vendor's code are the same for whatever line is passed in, which
        // explains 12.50 and V1 in the expected texts.
        return invoice_detail(invoice, InvoiceLayout(layout), line,
                              {.list_price = 12.5, .vendor_item_code = "V1"});
    }

    Texts heading() const {
        Texts items;
        for (const PlacedItem& item : invoice_heading(invoice, InvoiceLayout(layout), 1)) {
            // Unplaced items are skipped. The others are spelled with their form line in front, as
            // in "1/38:ABC".
            if (item.position().placed())
                items.push_back(std::to_string(item.line) + "/" + spelled({{item.column, item.text}}));
        }
        return items;
    }

    // 100.00 less 10% is 90.00, and freight adds 20.00. The first tax is 8% of the 90.00; the
    // second is 7% of both, 6.30 and 1.40, so it prints as 7.70. That makes 124.90, and after the
    // deposit of 50.00 a balance of 74.90.
    void discount_charge_and_deposit() {
        header.discount_percent = 10;
        header.lines_discounted = 90;
        header.charge_lines[1] = ChargeLine::holding({"Freight", 20});
        header.lines_tax1 = 7.2;
        header.lines_tax2 = 6.3;
        header.charges_tax2 = 1.4;
        header.document_total = 124.9;
        header.deposit_or_restocking = 50;
        header.currency = "U";
        invoice.terms = {.discount_percent = 2, .discount_days = 10};
    }

    Invoice invoice;
    // Refers into `invoice`, so it must be declared after it. Assigning a whole new Invoice to
    // `invoice` leaves the reference good, as the object stays the same.
    DocumentHeader& header = invoice.header;
    FormLayout layout = {.form_physical_lines = 66};
    const std::string rule = "70:----------";
};

TEST_F(InvoiceRules, TheTotalsAddUpToTheBalanceDue) {
    discount_charge_and_deposit();
    invoice.gst_registration_number = "R1";
    layout.general_messages[1] = "Thank you";
    // Early payment: 88.20 + 20.00 + 7.70 + 7.20 - 50.00.
    EXPECT_EQ(totals(), (Texts{rule,
                               "14:Subtotal|70:    100.00",
                               "",
                               "14:Less discount  10.00%|70:     10.00",
                               "",
                               "14:Discount Subtotal|70:     90.00",
                               "",
                               "14:Freight|70:     20.00",
                               "",
                               "14:GST #R1|70:      7.70",
                               "",
                               "14:Provincial Sales Tax|70:      7.20",
                               "",
                               "14:Less down payment|70:-    50.00",
                               "",
                               rule,
                               "",
                               "14:Balance due|70:     74.90",
                               rule,
                               "",
                               "14:Thank you",
                               "",
                               "14:For   2.00% discount pay $     73.10 by Mar 26/96.",
                               "",
                               "",
                               "14:U.S. FUNDS",
                               ""}));
}

TEST_F(InvoiceRules, TheTotalsAreWordedInFrench) {
    discount_charge_and_deposit();
    invoice.french = true;
    // The amounts are those of the English form. Besides the words, the date in the payment line
    // changes its form, to 96.03.26.
    EXPECT_THAT(totals(), testing::IsSupersetOf(
                              {"14:SOUS-TOTAL|70:    100.00", "14:MOINS ESCOMPTE  10.00%|70:     10.00",
                               "14:SOUS-TOTAL ESCOMPTE|70:     90.00", "14:TPS|70:      7.70",
                               "14:TAXE DE VENTE PROVINCIALE|70:      7.20", "14:MOINS DEPOT|70:-    50.00",
                               "14:BALANCE DUE|70:     74.90", "14:PAYEZ $     73.10 AVANT 96.03.26 SVP.",
                               "14:DEVISE AMERICAINE"}));
}

TEST_F(InvoiceRules, ACreditNoteHasItsTotalEvenWhenThatEqualsTheRestockingCharge) {
    // Half of the 100.00 is kept for restocking, so the charge and the total are both 50.00.
    // Taking the charge off the total again, as is done with a deposit, would leave nothing to
    // print. The terms are set to show that a credit note gets no line about early payment.
    header.status = DocumentStatus::posted_credit_note;
    header.lines_tax1 = header.lines_tax2 = 0;
    header.deposit_or_restocking = header.lines_discounted = header.document_total = 50;
    invoice.terms = {.discount_percent = 2, .discount_days = 10};
    EXPECT_EQ(totals(),
              (Texts{rule, "14:Subtotal|70:    100.00", "", "14:Less restocking charge|70:     50.00", "",
                     "14:Restocking Subtotal|70:     50.00", rule, "", "14:Total|68:Cr     50.00", rule}));
}

TEST_F(InvoiceRules, ACreditNoteTakesItsRestockingChargeOffTheDiscountedSubtotal) {
    // 100.00 less 10%, and 10% of the 90.00 left for restocking; the taxes are on the 81.00.
    header.status = DocumentStatus::posted_credit_note;
    header.discount_percent = 10;
    header.deposit_or_restocking = 9;
    header.lines_discounted = 81;
    header.lines_tax1 = 6.48;
    header.lines_tax2 = 5.67;
    header.document_total = 93.15;
    // "Cr" stands at column 68, two to the left, so that the amount keeps its place at 70. With
    // taxes added, the last figure is called the balance due and not the total.
    EXPECT_EQ(
        totals(),
        (Texts{rule, "14:Subtotal|70:    100.00", "", "14:Less discount  10.00%|70:     10.00", "",
               "14:Discount Subtotal|70:     90.00", "", "14:Less restocking charge|70:      9.00", "",
               "14:Restocking Subtotal|70:     81.00", "", "14:GST|70:      5.67", "",
               "14:Provincial Sales Tax|70:      6.48", rule, "", "14:Balance due|68:Cr     93.15", rule}));
}

TEST_F(InvoiceRules, AnIncludedTaxIsStatedAndNotAddedToTheEarlyPayment) {
    // The 7.00 of tax is already inside the 107.00. Early payment is therefore 107.00 less 2%, or
    // 104.86; adding the tax as in the other tests would give 111.86.
    header.tax2_code = "I";
    header.lines_subtotal = header.lines_discounted = header.document_total = 107;
    header.lines_tax1 = 0;
    invoice.terms = {.discount_percent = 2, .discount_days = 10};
    EXPECT_THAT(totals(), testing::IsSupersetOf({"14:Included $   7.00 GST", "14:Total|70:    107.00",
                                                 "14:For   2.00% discount pay $    104.86 by Mar 26/96."}));
    // The amounts that stand in the column add up to the total.
    invoice.country_code = "U";
    EXPECT_EQ(totals(), (Texts{rule, "14:Subtotal|70:    107.00", "", "14:Included $   7.00 City Sales Tax",
                               rule, "", "14:Total|70:    107.00", rule, "",
                               "14:For   2.00% discount pay $    104.86 by Mar 26/96.", ""}));
}

TEST_F(InvoiceRules, TheTotalsVaryWithTheDocumentTheCountryAndTheFirm) {
    // Each case pairs a change with one line it must produce. A deposit of 120.00 against 115.00
    // turns the balance into a credit of 5.00, and an included tax of 7.00 on one amount and 2.00
    // on the other is stated as 9.00 where the firm totals them.
    const std::pair<std::function<void()>, std::string> cases[] = {
        {[&] { header.deposit_or_restocking = 120; }, "14:Credit due|70:      5.00"},
        {[&] { header.paid_flag = "Y", header.cheque_number = "77"; },
         "14:Paid in full ck# 77    |70:    115.00"},
        {[&] { header.discount_amount = 5, header.lines_discounted = 95; },
         "14:Less discount $     5.00|70:      5.00"},
        {[&] { invoice.country_code = "U"; }, "14:City Sales Tax |70:      7.00"},
        {[&] { invoice.country_code = "U"; }, "14:State Sales Tax|70:      8.00"},
        {[&] {
             invoice.firm.totals_included_tax = true, header.tax2_code = "I", header.lines_tax2_included = 2;
         },
         "14:Included $   9.00 GST"},
        {[&] { invoice.firm.duty_note = true, header.ship_via = blanks(28) + "ND"; },
         "14:FED DUTY NOT INCLD"},
        {[&] { invoice.firm.prints_discount_given = true; }, "14:Total discount given is $   12.00"},
    };
    const Invoice plain = invoice;
    for (const auto& [vary, line] : cases) {
        // Starts each case from the untouched invoice, so that changes do not pile up. The lambdas
        // go on working because `header` still refers to the same object.
        invoice = plain;
        vary();
        EXPECT_THAT(totals({.discount_given = 12}), Contains(line));
    }
}

TEST_F(InvoiceRules, FiguresWithAPlaceOnTheFormLeaveTheBody) {
    layout.summary = {{{50, 60}, {}, {67, 60}, {52, 60}, {51, 60}}};
    layout.total = {53, 60};
    EXPECT_THAT(totals(), testing::IsEmpty());
    EXPECT_THAT(summary(), ElementsAre("60:    100.00", "60:      8.00", "60:      7.00", "60:    115.00"));

    // With the taxable amount placed too, the body names the tax again but without an amount,
    // which stays in the summary.
    layout.summary[SummaryField::tax2_taxable] = {52, 40};
    EXPECT_THAT(totals(), ElementsAre("", "14:GST"));

    invoice.firm = {.comment_in_summary = true, .list_prices_on_request = true};
    // The comment is padded to 30 characters and shares the line of the first summary field, ahead
    // of its amount.
    header.comment = "Rush";
    EXPECT_EQ(summary().front(), "14:Rush" + blanks(26) + "|60:    100.00");
    EXPECT_EQ(summary({.list_total = 150}).back(), "40:    150.00|60:    115.00");
    header.paid_flag = "Y";
    EXPECT_EQ(summary().back(), "70:Pd in full");
}

TEST_F(InvoiceRules, ADetailShowsWhatItsKindOfLineHas) {
    layout.detail_columns = {1, 2, 3, 4, 5, 6, 7, 30, 40, 50, 70, 80};
    header.job_backorder_flag = "Y";
    // A price with a third decimal is printed with three, 9.005, and others with two. For the
    // rope, 3 shipped at a factor of 3.1 give the 9.3 before the price, and a discount of 100% is
    // printed as N/C instead of an amount.
    const std::pair<DocumentLine, std::string> cases[] = {
        {{.item_code = "BOLT",
          .description = "Bolt",
          .ordered_qty = 10,
          .shipped_qty = 2.5,
          .unit_price = 9.005,
          .discount_percent = 12.345,
          .unit_of_measure = "EA",
          .extension = 19.73,
          .backordered_qty = 7.5},
         "1:    10|2:   2.5|3:   7.5|4:BOLT|5:Bolt|7:   12.50|30:   9.005|40:EA|50:12.34|70:     19.73|80:V1"},
        {{.item_code = "ROPE",
          .shipped_qty = 3,
          .unit_price = 1,
          .discount_percent = 100,
          .conversion_factor = 3.1},
         "2:     3|4:ROPE|7:   12.50|21:   9.3#|30:    1.00|70:       N/C|80:V1"},
    };
    for (const auto& [line, printed] : cases) EXPECT_EQ(spelled(detail(line).line), printed);

    // Looks at lines for which there is no item record, so neither list price nor vendor's code
    // can be printed.
    const auto without_item = [&](const DocumentLine& line) {
        return spelled(invoice_detail(invoice, InvoiceLayout(layout), line, {}).line);
    };
    // An ordered line without a price reads "Included" where the amount would be.
    EXPECT_EQ(
        without_item({.item_code = "NON", .description = "Gift", .ordered_qty = 1, .unit_of_measure = "EA"}),
        "1:     1|5:Gift|70:  Included");
    // Without an item code the line is a note: its description is printed and its price of 3.00 is
    // not.
    EXPECT_EQ(without_item({.description = "Note", .unit_price = 3}), "5:Note");
}

TEST_F(InvoiceRules, DiscountsAndPricesFollowTheLayoutAndTheFirm) {
    // The price is per 100, so 200 cost 16.00, and 25% off takes 4.00 and leaves 12.00. The net
    // price printed is 6.00, which is 8.00 less 25%.
    const DocumentLine line = {.item_code = "SCREW",
                               .shipped_qty = 200,
                               .unit_price = 8,
                               .discount_percent = 25,
                               .price_multiplier = 100,
                               .extension = 12};
    layout.discount_lines = true;
    column(InvoiceColumn::list_price) = 30;
    column(InvoiceColumn::selling_price) = 56;
    invoice.firm = {.list_prices_on_request = true, .prints_net_prices = true};
    const InvoiceDetail discounted = detail(line);
    EXPECT_EQ(spelled(discounted.line), "30:   12.50|38:   2500.00|56:    6.00");
    // With discount lines on, the extension moves from the detail to this second line, so the
    // 12.00 is printed once.
    EXPECT_EQ(spelled(discounted.discount_line.value()),
              "14:    Less 25.00 % discount $    4.00|70:     12.00");
    EXPECT_EQ(discounted.sums.discount_given, 4);
    EXPECT_EQ(discounted.sums.list_total, 2500);

    // Once the discount has a column of its own, the separate line is dropped and the extension
    // returns to the detail. The list price goes too, as the invoice no longer shows it.
    column(InvoiceColumn::discount) = 64;
    invoice.shows_list_prices = false;
    EXPECT_EQ(spelled(detail(line).line), "56:    6.00|64:   25|70:     12.00");
    EXPECT_FALSE(detail(line).discount_line);
}

TEST_F(InvoiceRules, HeaderLinesWithoutAPlaceAreCentredAtTheTop) {
    // The empty third line still takes up its row, so H keeps its distance from the lines above.
    layout.header_lines = {"ABC", "DEFG", "", "H"};
    // The columns fit half of 80 less the length, with halves going to the even number: 38.5 gives
    // 38 for ABC, and 39.5 gives 40 for H.
    EXPECT_THAT(heading(), ElementsAre("1/38:ABC", "1/38:DEFG", "3/40:H"));
    // At twelve characters per inch the same sum works out with a width of 102. The header
    // position has a line but no column, so the lines start at 2 and are still centred.
    layout.characters_per_inch = 12;
    layout.header_position.line = 2;
    EXPECT_THAT(heading(), ElementsAre("2/50:ABC", "3/49:DEFG", "5/50:H"));
}

}  // namespace
}  // namespace torvanek::documents
