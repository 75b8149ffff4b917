/*
 * Runs the forms menu program with scripted answers and compares the stored layouts, the invoicing
 * options and the printed grid with what was typed. Each action starts from the menu and returns
 * to it, so several can follow one another on the same company. Layouts are read back from
 * SYSPARAM after the program has ended, which shows what was kept and not just what stood on the
 * screen.
 */
#include "documents/setup/forms_setup.h"

#include "records/parameters/form_layout.h"
#include "records/receivables/invoice_series.h"
#include "tests/support/company_test.h"
#include "tests/support/lay_out.h"

namespace torvanek::documents {
namespace {

struct FormsSetUp : CompanyTest {
    // The script must bring the program back to the menu, since the step appended here looks for
    // it and leaves with 7.
    void act(const std::string& action, const Script& script) {
        EXPECT_EQ(run("OEFM", OEFM, Script{{menu, action}} + script + Script{{menu, "7"}}), "MENU");
    }

    FormLayout layout(Form form) { return read_form_layout(SYSPARAM(station), form); }

    // `answers` follows the Y to the first question and covers the size of the grid; `meanwhile`
    // is played after the printer has been reported ready.
    std::vector<std::string> grid(const std::string& answers, const Script& meanwhile = {}) {
        act("1", Script{{"Would you like to continue", "Y" + answers},
                        {"Is the above correct", "Y"},
                        {"Ready", " "}} +
                     meanwhile);
        return lay_out(ports.jobs.back().bytes);
    }

    const std::string menu = "Forms Set Up Menu";
};

TEST_F(FormsSetUp, StandardFormsAreWrittenOnlyWhenChosenAndConfirmed) {
    const auto before = company.snapshot();
    // The answers go to the picking slip, the packing slip, the invoice and the confirmation. The
    // first run chooses a form and refuses the whole, the second chooses none and confirms, and
    // neither may change a record.
    act("2", {{"Set up picking slip", "Y\rNNN"}});
    act("2", {{"Set up picking slip", "NNNY"}});
    EXPECT_EQ(company.snapshot(), before);

    shared.country_code = "U";
    // 11 is not accepted as a pitch, so one more Enter is needed before the N for the packing
    // slip. The invoice then gets 10 and the last Y confirms.
    act("2", {{"Set up picking slip", "Y"}, {"characters per inch ? 12", "\t11\r\rNY\t10\rY"}});
    EXPECT_EQ(layout(Form::invoice).form_physical_lines, 42);
    const FormLayout picking = layout(Form::picking_slip);
    EXPECT_EQ(picking.form_physical_lines, 66);
    EXPECT_EQ(picking.total, (FormPosition{57, 60}));
    EXPECT_FALSE(picking.order_info[OrderInfoField::tax1_number].placed());
    EXPECT_FALSE(form_is_set_up(SYSPARAM(station), Form::packing_slip));
}

TEST_F(FormsSetUp, CustomizingThePickingSlip) {
    const auto in_use = Step{"Form line in use.", " "};
    act("3", {{"Picking Slip Heading Information", "4\r9\r\r7{up}{up}\t3{end}{home}\r{pgdn}"},
              {"Requested Shipping Date", "{pgup}"},
              {"Customer Telephone Number", "{down}\r{pgdn}"},
              {"Requested Shipping Date", "6\r2{esc}"},
              {"Are the above correct", "Y"},
              {"Picking Slip Detail Information", "5\r" + enter(8) + "10\r6\r"},
              in_use,
              {"starting at line 6", "\t7\r2"},
              {"separated by a printed line", "Thanks\r\r16\r"},
              in_use,
              {"printed at line 16", "\t17\r50\r16\r"},
              in_use,
              {"Form is 16", "\t17\r"},
              {"physical lines in 12", "\r"},
              {"Enter Picking Slip Header Line 1:", "\rDepot\r\r\r\r"},
              {"Are the above correct", "Y"}});

    // The layout is compared as a whole, so a value that slipped into a neighbouring field would
    // show.
    FormLayout expected{.detail_columns = {5},
                        .detail_start_line = 7,
                        .detail_line_count = 10,
                        .detail_separator = 2,
                        .total = {17, 50},
                        .form_physical_lines = 17,
                        .characters_per_inch = 12};
    expected.heading[HeadingField::sold_to_code] = {4, 3};
    expected.order_info[OrderInfoField::po_number] = {6, 2};
    expected.general_messages[0] = "Thanks";
    expected.header_lines[1] = "Depot";
    EXPECT_EQ(layout(Form::picking_slip), expected);
}

TEST_F(FormsSetUp, CustomizingTheInvoiceSetsItsOptionsAndKeepsTheSeries) {
    shared.country_code = "U";
    // The N leads back to the summary page, where End and Up go from the subtotal to the total.
    // The bare Enter after 71 leaves the form length at its default.
    act("5", {{"Sold to Zip Code", "{pgdn}"},
              {"Local Tax Number", "{pgdn}"},
              {"Invoice Detail Information", enter(10)},
              {"show discount amounts on separate lines", "Y{pgdn}"},
              {"Other taxable", "{pgdn}"},
              {"Are the above correct", "N"},
              {"Invoice Summary Information", "40\r70\r{end}{up}50\r71\r\r\t10\r"},
              {"Enter Invoice Header Line 1:", "Torvanek" + enter(5)},
              {"Enter Row for Invoice Header Line One", "2\r3\r"},
              {"print labels immediately after process invoice (Y/N)? N", "YY"},
              {"Are the above correct", "Y"}});

    FormLayout expected{
        .total = {50, 71}, .characters_per_inch = 10, .discount_lines = true, .header_position = {2, 3}};
    expected.summary[SummaryField::subtotal] = {40, 70};
    expected.header_lines[0] = "Torvanek";
    EXPECT_EQ(layout(Form::invoice), expected);

    act("4", {{"Packing Slip Heading", "{pgdn}{pgdn}{pgdn}"}, {"Are the above correct", "Y"}});
    // The options share a header with the record count, so storing them has to carry the count
    // through. Customizing the packing slip afterwards must leave them alone too.
    const InvoicingOptions options = ARINVNUM(station).header();
    EXPECT_TRUE(options.prints_labels());
    EXPECT_EQ(options.print_envelopes, "Y");
    EXPECT_EQ(options.record_count, 1);
}

TEST_F(FormsSetUp, TheLayoutGrid) {
    // Column numbers are read downwards: 10 is a 1 in the top row over a 0 in the second, 15 a 1
    // over a 5. Column 16 shows just its last digit.
    EXPECT_THAT(grid("\t16\r\t6\r\r"),
                testing::ElementsAre("1234567891123416", "2   :    0    5", "3   :    :    :",
                                     "4   :    :    :", "5...:....:....:.", "6...:....:....:."));
    EXPECT_THAT(grid("\t3\r\t2\r\r"), testing::ElementsAre("123", "2", ""));

    // 251 columns are refused and 101 typed instead. From 100 on the numbers need a third row,
    // which ends with the last digits of 100 and 101.
    const auto wide = grid("\t251\r\t101\r\t105\r\rY");
    EXPECT_EQ(right(wide.at(2), 7), ":    01");
    EXPECT_EQ(left(wide.at(104), 6), "105.:.");

    const auto cancelled = grid("\r\r\r", {{"Printing grid", "{esc}", {}, true}});
    EXPECT_EQ(cancelled.at(3), blanks(28) + "- printing cancelled -");
    EXPECT_EQ(cancelled.size(), 66U);
}

TEST_F(FormsSetUp, TheLabelLengthIsKeptAsTyped) {
    // 0.5 is not accepted, and 1.0 is stored with its decimal, not as 1. The N of the next run
    // leaves it standing.
    act("6", {{"Label length 1", "\t0.5\r\t1.0\r"}, {"Label length 1.0 inch.", "Y"}});
    act("6", {{"Label length 1.0", "\t1.5\r"}, {"Label length 1.5 inches.", "N"}});
    EXPECT_EQ(label_length(SYSPARAM(station)), "1.0");

    // M is another way out of the menu, so act(), which leaves with 7, does not fit here.
    EXPECT_EQ(run("OEFM", OEFM, {{menu, "M"}}), "MENU");
    EXPECT_EQ(shared.run_mode, "ROOTMENU");
}

}  // namespace
}  // namespace torvanek::documents
