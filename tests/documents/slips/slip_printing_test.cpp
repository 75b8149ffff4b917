/*
 * Runs the slip program against a test company and captured printer ports, and checks which orders
 * it takes, where it goes afterwards, what reaches the printer and which orders end up marked as
 * printed. A script drives a run: a step waits for a text on the screen and then types its keys,
 * and a function in the step runs before those keys, so a test can break the printer or change an
 * order halfway. ports.attempts also keeps deliveries that failed, while ports.jobs keeps those
 * that got through.
 */
#include "documents/slips/slip_request.h"
#include "tests/documents/slips/slip_fixture.h"
#include "tests/support/lay_out.h"

namespace torvanek::documents {
namespace {

using testing::HasSubstr;
using Records = std::vector<RecordNumber>;

// Orders made here carry one line of one item, since an order without lines is not taken for
// printing.
struct SlipPrinting : SlipTest {
    RecordNumber order(std::string_view customer, const Company::Adjust& adjust = {}) {
        return company.order(customer, {{.item = "NUT", .ordered = 1}}, adjust);
    }

    void allow_labels() {
        company.change_header(ARINVNUM(station),
                              [](InvoicingOptions& options) { options.set_print_labels(true); });
    }

    // No order is named, so a run with this script goes through the open orders of the company; a
    // test using it has to reckon with every order it has made.
    const Script all_pick_slips = {{"p'I'ck", "I{end}"}, confirm, ready};
};

TEST_F(SlipPrinting, WhichDocumentsARequestTakes) {
    // Made first but numbered 2000, so that the results show orders coming by number and not by
    // record.
    const auto late = order("ACME", [](DocumentHeader& header) { header.order_number = "2000"; });
    const auto april = order("BAKER", [](DocumentHeader& header) { header.ship_date = "960402"; });
    const auto printed =
        order("ACME", [](DocumentHeader& header) { header.status = DocumentStatus::printed_order; });
    const auto invoice = company.invoice("ACME", {{.item = "NUT", .ordered = 1}});
    company.credit_note("ACME", {{.item = "NUT", .ordered = 1}});
    company.order("ACME", {});

    // Six blanks sort before any digit and tildes after, so a range that a request leaves unset
    // shuts out no number.
    const auto selected = [&](SlipRequest request, const char* last_invoice = "~~~~~~") {
        if (request.order_numbers.last.empty()) request.order_numbers = {"      ", "999999"};
        request.invoice_numbers = {"      ", last_invoice};
        return select_orders(station, request);
    };
    EXPECT_EQ(selected({}), (Records{april, late}));
    EXPECT_EQ(selected({.customer = {"ACME  "}}), Records{late});
    EXPECT_EQ(selected({.order_numbers = {"     1", "  1999"}}), Records{april});
    // Both ends of the range count: 960402 is its last date and is taken.
    EXPECT_EQ(selected({.by_ship_date = true, .ship_dates = {"960401", "960402"}}), Records{april});
    EXPECT_EQ(selected({.reprint = true}), (Records{april, printed, late}));
    // With reprint on, a packing slip is also given for the invoice, which the picking slips above
    // leave out. The credit note stays out of both.
    EXPECT_EQ(selected({.kind = SlipKind::packing_slip, .reprint = true}),
              (Records{april, printed, invoice, late}));
    EXPECT_EQ(selected({.kind = SlipKind::confirmation, .reprint = true}, "  5000"),
              (Records{april, printed, late}));
}

TEST_F(SlipPrinting, TheScreenFromTheMenu) {
    // These get the numbers 1001 and 1002. Starting with the second customer leaves the first
    // order unprinted although its number is within the range.
    const auto acme = order("ACME"), baker = order("BAKER");
    EXPECT_EQ(run("OESL", OESL,
                  {{"p'I'ck", "XA"},
                   {"Print previously printed or invoiced pack slips?", "BAKER\r"},
                   {"Start with delivery to 'BAKER'.", "\r"},
                   {"last order number to print? 1002", "\r"},
                   {"Stop printing with order number 1002.", "7\r\r9\r"},
                   {"Stop printing with invoice number     9", "Y"},
                   {"first shipping date to print? 96.03.01", "\r"},
                   {"last shipping date to print? 96.03.31", "\t960229"},
                   {"Must be later or same as starting date.", " \t960315"},
                   {"Do not print labels.", "N"},
                   {"Will not reprint previously printed or invoiced pack slips.", "L"},
                   {"Use '?' for wild card", "\t\r"},
                   {"Print all product lines.", "Y"},
                   ready}),
              "MENU");
    // The count covers the whole script with its wrong keys and refused entries, so a changed step
    // may change it too.
    EXPECT_EQ(terminal.bells, 3);
    EXPECT_EQ(status(acme), DocumentStatus::order);
    EXPECT_EQ(status(baker), DocumentStatus::printed_order);
}

TEST_F(SlipPrinting, TheWayBackDependsOnTheCaller) {
    const auto record = order("ACME");
    // A row holds the caller, the program that Esc leads to and the caller recorded afterwards.
    // From "OELN", Esc goes to "MENU" and records "OEDC"; "JBMN" is the one caller that stays
    // recorded.
    for (const auto& [caller, next, left_as] :
         std::vector<std::array<std::string, 3>>{{"OEHD", "OEHD", "OEDC"},
                                                 {"OELN", "MENU", "OEDC"},
                                                 {"JBLN", "OEHD", "OEDC"},
                                                 {"JBMN", "OEHD", "JBMN"}}) {
        company.hand_over(record);
        shared.set_calling_program(caller);
        EXPECT_EQ(run("OESL", OESL, {{"p'I'ck", "{esc}"}}), next);
        EXPECT_TRUE(shared.called_by(left_as)) << caller;
    }
    EXPECT_TRUE(ports.jobs.empty());

    shared.set_calling_program("OELN");
    // With this set the question for the form is skipped, and the run turns it off again. The
    // order handed over in the last round is still the one printed.
    shared.confirmation_request = true;
    run("OESL", OESL, {{"Will reprint previously printed or invoiced confirmations.", "Y"}, ready});
    EXPECT_THAT(ports.printed(), HasSubstr("C O N F I R M A T I O N"));
    EXPECT_FALSE(shared.confirmation_request);
}

// Built on CompanyTest because the constructor of SlipTest would store the layouts. The script is
// empty: nothing is asked before the way leads to the forms.
TEST_F(CompanyTest, SlipsThatAreNotSetUpLeadToTheFormsSetUp) {
    EXPECT_EQ(run("OESL", OESL, {}), "OEFM");
    EXPECT_TRUE(shared.called_by("OEDC"));
}

TEST_F(SlipPrinting, NothingIsMarkedWhenTheJobIsNotDelivered) {
    const auto record = order("ACME");
    ports.failing_deliveries = CapturedPorts::always;
    ports.failure = ErrorCode::disk_full;
    // A full disk leaves the program as a fault instead of becoming the question about a printer
    // that is not ready.
    EXPECT_THROW(run("OESL", OESL, all_pick_slips), Fault);
    EXPECT_EQ(status(record), DocumentStatus::order);
}

TEST_F(SlipPrinting, ANotReadyPrinterPrintsTheSlipsAgainOnlyWhenAskedAndLabelsGivenUpStopTheRun) {
    allow_labels();
    const auto record = order("BAKER", [](DocumentHeader& header) { header.carton_count = 4; });
    company.hand_over(record);
    ports.failing_deliveries = 1;
    // The first failure hits the slips. This one is set at the later "Ready" question, when the
    // slips have got through, so that it hits the labels.
    const auto one_more_failure = [&] { ports.failing_deliveries = 1; };
    EXPECT_EQ(run("OESL", OESL,
                  {{"p'I'ck", "IY\r"},
                   confirm,
                   ready,
                   {"Printer is not ready. <space> retries, <esc> gives up.", " "},
                   {"Ready ", " ", one_more_failure},
                   {"How many cartons ? 4", "\r\r"},
                   {"Printer is not ready.", "{esc}"}}),
              "OEHD");

    ASSERT_EQ(ports.attempts.size(), 3U) << "the slips twice, as asked, and the first three labels once";
    EXPECT_EQ(ports.attempts[0], ports.attempts[1]);
    EXPECT_EQ(ports.jobs, std::vector{ports.attempts[1]});
    // Slips that were delivered count as printed even though the labels were given up.
    EXPECT_EQ(status(record), DocumentStatus::printed_order);

    const auto given_up = order("ACME");
    // Record 0 hands over no order, so this run selects for itself; the first order is marked by
    // now and does not come up again.
    shared.order_record = 0;
    shared.set_calling_program("MENU");
    ports.failing_deliveries = 1;
    EXPECT_EQ(run("OESL", OESL, all_pick_slips + Script{{"Printer is not ready.", "{esc}"}}), "MENU");
    EXPECT_EQ(ports.attempts.size(), 4U);
    EXPECT_EQ(ports.jobs.size(), 1U);
    EXPECT_EQ(status(given_up), DocumentStatus::order);
    expect_sound_books(company);
}

TEST_F(SlipPrinting, EscMarksWhatWasPrintedButNotAnOrderPostedMeanwhile) {
    const auto posted = order("ACME"), printed = order("BAKER"), left = order("ACME");
    // Called while the second order is on the screen, so the first one changes between its
    // printing and its marking.
    const auto post = [&] {
        company.change_document(posted,
                                [](DocumentHeader& header) { header.status = DocumentStatus::invoice; });
    };
    run("OESL", OESL, all_pick_slips + Script{{"customer [BAKER ] number [  1002]", "{esc}", post, true}});

    // Two slips of 66 lines each; the third order has none.
    EXPECT_EQ(lay_out(ports.printed()).size(), 132U);
    // Writing printed_order over the invoice would undo the posting, so marking has to respect the
    // status the record has by then.
    EXPECT_EQ(status(posted), DocumentStatus::invoice);
    EXPECT_EQ(status(printed), DocumentStatus::printed_order);
    EXPECT_EQ(status(left), DocumentStatus::order);
}

TEST_F(SlipPrinting, LabelsStartAgainUntilTheyAreInLine) {
    allow_labels();
    // A length of "2" gives labels of 12 lines, on which the counts below rest.
    company.updating({SYSPARAM(station)}, [&] { write_label_length(SYSPARAM(station), "2"); });
    company.hand_over(order("BAKER", [](DocumentHeader& header) { header.carton_count = 4; }));
    const auto on_paper = [&] { EXPECT_EQ(ports.jobs.size(), 2U); };
    run("OESL", OESL,
        {{"p'I'ck", "IY\r"},
         confirm,
         ready,
         ready,
         {"How many cartons ? 4", "\r\r"},
         {"Are the labels correct", "N", on_paper},
         {"How many cartons ? 4", "\t1\r"},
         {"Enter attention to:", "Pat\r"}});

    ASSERT_EQ(ports.jobs.size(), 3U);
    // 36 lines are three labels of 12: with four cartons the run stops after three and asks
    // whether they are in line.
    EXPECT_EQ(lay_out(ports.jobs[1].bytes).size(), 36U);
    const std::string margin = blanks(9);
    // The tab clears the 4, and one carton gives one label. Unused address lines still carry the
    // margin, while the lines not listed are wholly empty.
    EXPECT_EQ(ports.jobs[2].bytes, form_bytes(12, {{1, margin + "Baker Brothers"},
                                                   {2, margin + "Attention: Pat"},
                                                   {3, margin + "7 King Street"},
                                                   {4, margin},
                                                   {5, margin},
                                                   {6, margin},
                                                   {8, margin + "Number of cartons:     1"}}));
}

TEST_F(SlipPrinting, SomeFirmsHaveTheirOwnLabels) {
    allow_labels();
    const auto record = order("BAKER", [](DocumentHeader& header) { header.po_number = "77"; });
    // The label is the last job because the slips go out before it.
    const auto label_of = [&](const char* firm) {
        shared.company_name = firm;
        company.hand_over(record);
        run("OESL", OESL, {{"p'I'ck", "IY\r"}, confirm, ready, ready, {"How many cartons", "1\rPat\r"}});
        return lay_out(ports.jobs.back().bytes);
    };
    EXPECT_EQ(label_of("KORBATI LUMEWELL NETWORKS INC.").at(0), "    Baker Brothers");

    const auto lines = label_of("QUILLAN DROS LTD.");
    ASSERT_EQ(lines.size(), 19U);
    // Lines count from 0 here and columns from 1: lines[10] is the eleventh line, and column 10
    // means nine blanks before the text.
    EXPECT_EQ(lines[10], in_columns({{10, "7 King Street"}}));
    EXPECT_EQ(lines[15], in_columns({{10, "PO #: 77"}, {30, "Order #: 1001"}}));
}

}  // namespace
}  // namespace torvanek::documents
