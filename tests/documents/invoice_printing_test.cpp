/*
 * Runs the printing program over a test company and checks two things together: the bytes that
 * reach the printer and the status the documents are left with. A test sets up the layout,
 * customers and documents, plays the operator's answers, and reads the captured jobs and the
 * stored headers. The thread through the failing, cancelled and repeated runs is that a document
 * counts as printed after its page has been delivered. Labels and envelopes are printed from the
 * same selection but follow their own confirmations.
 */
#include "documents/invoices/invoice_printing.h"

#include "documents/forms/standard_forms.h"
#include "documents/invoices/document_selection.h"
#include "documents/invoices/form_line.h"
#include "records/receivables/invoice_series.h"
#include "tests/support/company_test.h"
#include "tests/support/lay_out.h"

namespace torvanek::documents {
namespace {

using testing::HasSubstr;
using testing::Not;
using enum DocumentStatus;

/// The bytes of a form of `length` lines, with texts that do not overlap on some of them.
std::string form_of(int length, const std::map<int, FormLine>& lines) {
    std::string bytes;
    for (int number = 1; number <= length; ++number) {
        std::string line;
        if (lines.contains(number)) {
            // Each text is reached by padding the line up to its column, so the texts must come in
            // column order. An empty text just pads: {10, ""} leaves nine blanks.
            for (const auto& [column, text] : lines.at(number))
                line += blanks(column - 1 - length_of(line)) + text;
        }
        bytes += line + "\r\n";
    }
    return bytes;
}

struct InvoicePrinting : CompanyTest {
    InvoicePrinting() {
        // These three places are enough to recognise a document on paper. Tests add the places
        // they are about before they call print().
        layout.heading[HeadingField::invoice_number] = {1, 20};
        layout.detail_columns[InvoiceColumn::description] = 3;
        layout.detail_columns[InvoiceColumn::extension] = 40;
    }

    // The layout is stored anew for each run, so a test may change it in between. Clearing the
    // jobs limits ports.printed() to this run, while the delivery attempts keep counting across
    // runs.
    std::string print(const Script& script) {
        const SYSPARAM sysparam(station);
        company.updating({sysparam}, [&] { write_form_layout(sysparam, Form::invoice, layout); });
        ports.jobs.clear();
        return run("OEDC", OEDC, script);
    }

    /// As order entry has it done. Returns the bytes.
    std::string print_one(RecordNumber record) {
        // Handing over the record stands in for order entry, so no selection is asked for and
        // control goes back to OEHD.
        company.hand_over(record);
        EXPECT_EQ(print({{"Are the above correct", "Y"}, ready}), "OEHD");
        return ports.printed();
    }

    /// The kind of documents, and the answers up to the profit centre as they are offered.
    static Step select(const std::string& kind) { return {"'N'either?", kind + enter(6)}; }

    // Ten bolts at 10.00 make the 100.00 that the expected pages show, unless `adjust` changes the
    // header.
    RecordNumber invoice_for(std::string_view customer, const Company::Adjust& adjust = {}) {
        return company.invoice(customer, {bolts}, adjust);
    }
    DocumentStatus status_of(RecordNumber record) const { return company.document(record).status; }

    // Switches on the questions about labels and envelopes, which the scripts of the other tests
    // do not answer.
    void offer_labels_and_envelopes() {
        company.change_header(ARINVNUM(station), [](InvoicingOptions& options) {
            options.set_print_labels(true);
            options.print_envelopes = "Y";
        });
    }

    // A page is 40 lines long, which the test that counts printed rows relies on.
    FormLayout layout = {.detail_start_line = 3, .detail_line_count = 30, .form_physical_lines = 40};
    const NewLine bolts = {.item = "BOLT", .ordered = 10};
    const Step confirm = {"Are the above correct", "Y"};
    const Step ready = {"Ready ", " "};
};

TEST_F(InvoicePrinting, TheStandardFormIsFilledInAndTheInvoiceMarkedPrinted) {
    layout = standard_form(Form::invoice, narrow_pitch, "C");
    shared.printer_12cpi = "<12>";
    shared.printer_10cpi = "<10>";
    // Ten bolts at 10.00 less 10% make 90.00, and the two nuts shipped out of four add 5.00, so
    // the subtotal is 95.00. Taxes of 7% and 8% bring 6.65 and 7.60, for a total of 109.25. Paid
    // early, the goods come to 93.10 and the taxes stay as they are, which gives 107.35.
    const RecordNumber record = company.invoice("BAKER", {{.item = "BOLT", .ordered = 10, .discount = 10},
                                                          {.item = "NUT", .ordered = 4, .shipped = 2}});
    // Address lines without text are still padded to both columns, so the expected bytes must hold
    // those blanks.
    const FormLine no_address = {{10, ""}, {54, ""}};

    // clang-format off
    const std::string page = form_of(66, {
        {3, {{74, "Mar 15/96"}, {88, "5001"}}},
        {8, {{10, "Baker Brothers"}, {54, "Baker Brothers"}}},
        {9, {{10, "7 King Street"}, {54, "7 King Street"}}},
        {10, no_address}, {11, no_address}, {12, no_address},
        {15, {{11, ""}}},
        {19, {{15, "Mar 15/96"}, {30, "1001"}, {41, "JS"}, {50, "Extra"}, {70, "Extra"}, {85, "2/10 Net 30"}}},
        {23, {{1, "Mar 15/96"}, {55, "PPD"}, {89, ""}}},
        {28, {{5, "10"}, {12, "10"}, {21, "BOLT"}, {34, "Carriage bolt"}, {74, "10.00"}, {83, "10"}, {91, "90.00"}}},
        {29, {{6, "4"}, {13, "2"}, {21, "NUT"}, {34, "Wing nut"}, {75, "2.50"}, {92, "5.00"}}},
        {30, {{86, "----------"}}},
        {31, {{34, "Subtotal"}, {91, "95.00"}}},
        {33, {{34, "GST #R123456789"}, {92, "6.65"}}},
        {35, {{34, "Provincial Sales Tax"}, {92, "7.60"}}},
        {37, {{34, "For   2.00% discount pay $    107.35 by Mar 26/96."}}},
        {54, {{90, "109.25"}}}});
    // clang-format on
    shared.job_record = -1;
    // The code for the narrow pitch goes ahead of the page and the one for the wide pitch after
    // it, so the printer is not left in the narrow one. The job record set to -1 above has to come
    // back as 0.
    EXPECT_EQ(print_one(record), "<12>" + page + "<10>");
    EXPECT_EQ(status_of(record), printed_invoice);
    EXPECT_EQ(shared.job_record, 0);
    EXPECT_EQ(shared.calling_program, "OEDC");
    expect_sound_books(company);
}

TEST_F(InvoicePrinting, ACreditNoteHasItsBannerOnEveryPage) {
    // The page is kept short to force a second one: below the banner there is room for five of the
    // six lines. The first page shows "Cont'd" where the second has the total, and the second adds
    // its page to the invoice number. The subtotal of 600.00 covers both pages.
    layout.detail_line_count = 8;
    layout.form_physical_lines = 16;
    layout.total = {13, 40};
    layout.order_info[OrderInfoField::order_number] = {1, 30};
    const RecordNumber record = company.posted_credit_note(
        "YANKEE", std::vector(6, bolts), [](DocumentHeader& header) { header.currency = "C"; });
    const FormLine stars = {{3, repeated('*', 31)}}, title = {{3, "**   C R E D I T   N O T E   **"}};
    // Amounts are ten characters wide from column 40, so 100.00 begins at 44. For the total, two
    // backspaces put "Cr" into columns 38 and 39 and the amount still begins at 40.
    const FormLine line = {{3, "Carriage bolt"}, {44, "100.00"}};

    // clang-format off
    EXPECT_EQ(print_one(record),
              form_of(16, {{1, {{20, "5001"}, {30, "1001"}}}, {3, stars}, {4, title}, {5, stars},
                           {7, line}, {8, line}, {9, line}, {10, line}, {11, line}, {14, {{44, "Cont'd"}}}}) +
              form_of(16, {{1, {{20, "5001/P2"}, {30, "1001"}}}, {3, stars}, {4, title}, {5, stars}, {7, line},
                           {8, {{40, "----------"}}}, {9, {{3, "Subtotal"}, {44, "600.00"}}},
                           {14, {{40, "\b\bCr    600.00"}}}}));
    // clang-format on
    EXPECT_EQ(status_of(record), printed_credit_note);
}

TEST_F(InvoicePrinting, AJobInvoiceHasItsTextLinesWithoutTheFreeOnes) {
    layout.detail_separator = DetailSeparator::printed_line;
    const RecordNumber record = company.invoice(
        "ACME", {bolts, bolts}, [](DocumentHeader& header) { header.job_backorder_flag = "J"; });
    const IVBODY ivbody(station);
    const DocumentLines lines = live_lines(ivbody, company.document(record));
    // The line marked free must leave no trace on the page. In the other, the text runs on through
    // item code, location and description, so the pieces join without a blank: "th" and "e east
    // basin" give "the east basin".
    company.change(ivbody, lines[0].record, [](DocumentLine& line) { line.mark_free(); });
    company.change(ivbody, lines[1].record, [](DocumentLine& line) {
        line.item_code = "Dredging of ";
        line.location = "th";
        line.description = "e east basin";
    });
    company.hand_over(record);
    // Set after the hand-over, so that the run starts as a call from JBLN; it then returns to JBHR
    // instead of OEHD.
    shared.set_calling_program("JBLN");

    EXPECT_EQ(print({{"Job Invoices", "Y"}, ready}), "JBHR");
    const auto page = lay_out(ports.printed());
    EXPECT_THAT(page.at(2), testing::StartsWith("Dredging of the east basin"));
    EXPECT_EQ(page.at(3), repeated('-', 79));
    EXPECT_EQ(page.at(4), blanks(39) + "----------");
}

TEST_F(InvoicePrinting, TheSerialNumbersSoldStandUnderTheirLine) {
    company.change_header(INVENTOR(station), [](auto& control) { control.serial_tracking = "Y"; });
    const RecordNumber invoice = invoice_for("ACME");
    const DocumentHeader header = company.document(invoice);
    const auto sold = [&](const char* number, float ordered, float shipped, SerialStatus status) {
        // Each unit gets two records, one for the stock and one for the sale, which is how the
        // grid code expects to find them.
        company.add_serial("BOLT", {.serial_number = number, .grid_column = "ZINC"});
        // A unit still on order has no invoice number yet. For M12 the customer and the order
        // number are what ties it to the document.
        const bool marked = status == SerialStatus::invoiced;
        company.add_serial("BOLT", {.serial_number = number,
                                    .grid_column = "ZINC",
                                    .customer_code = header.customer_code,
                                    .order_number = header.order_number,
                                    .invoice_number = marked ? header.invoice_number : RightText<6>(),
                                    .order_qty = ordered,
                                    .invoiced_qty = shipped,
                                    .serial_status = status,
                                    .source_code = "IV"});
    };
    // M10 was ordered and not shipped; M12 was posted without a serial pass.
    sold("M8", -10, -10, SerialStatus::invoiced);
    sold("M10", -2, 0, SerialStatus::invoiced);
    sold("M12", -3, -3, SerialStatus::on_order);
    const auto page = lay_out(print_one(invoice));
    EXPECT_EQ(page.at(3), "       ZINC      ZINC");
    EXPECT_EQ(page.at(4), "  M8     10 M12     3");
}

TEST_F(InvoicePrinting, SomeFirmsHaveTheirOwnWays) {
    layout.heading[HeadingField::sold_to_code] = {2, 1};
    layout.detail_columns[InvoiceColumn::list_price] = 20;
    layout.characters_per_inch = narrow_pitch;
    for (int field = 0; field < 6; ++field)
        layout.heading[HeadingField::sold_to_name + field] = {3 + field, 30};
    layout.order_info[OrderInfoField::po_date] = {9, 1};
    layout.detail_start_line = 10;
    // These changes set BAKER apart from ACME. The cases below run both customers under the same
    // firm to show that dates and list prices depend on the customer as well.
    company.change_customer("BAKER", [](Customer& customer) {
        customer.territory_code = "QUE";
        customer.comment = "DO PRINT LIST";
    });
    const RecordNumber acme = invoice_for("ACME"), baker = invoice_for("BAKER"), cash = invoice_for("CASH");

    // Each case gives the firm, the document and a text its page must contain. The layout is the
    // same for all, so a difference comes from the firm's name or the customer.
    const std::tuple<std::string, RecordNumber, std::string> cases[] = {
        {"GLENTARK HOLMSBY", cash, "COMPTANT"},
        {"GLENTARK HOLMSBY", baker, "96.03.15"},
        {"GLENTARK HOLMSBY", acme, "Mar 15/96"},
        {"ZLB", acme, "ACME" + blanks(25) + "ACME\r\n"},
        {"Q&Z", baker, "Carriage bolt       10.00    100.00      100.00"},
        {"Q&Z", acme, "Carriage bolt" + blanks(28) + "100.00"},
        {"QRVT", acme, "\034" + blanks(19) + "5001"},
    };
    for (const auto& [firm, record, text] : cases) {
        shared.company_name = firm;
        EXPECT_THAT(print_one(record), HasSubstr(text)) << firm;
    }
    EXPECT_EQ(shared.printer_port, "LPT1");
}

TEST_F(InvoicePrinting, NoLayoutLosesALineOrGoesOnForEver) {
    const RecordNumber record = company.posted_credit_note("ACME", {bolts, {.item = "NUT", .ordered = 1}});
    // The heading fields share one place and the columns start at 1, on forms of no line or a
    // single one. Both details must still be printed and the run must come to an end, for a credit
    // note with its banner as well as for an invoice.
    layout.heading.fill({1, 1});
    layout.detail_columns.fill(1);
    layout.total = {1, 1};
    for (const int number : {0, 1}) {
        layout.detail_start_line = layout.detail_line_count = layout.form_physical_lines = number;
        EXPECT_THAT(print_one(record), testing::AllOf(HasSubstr("Carriage bolt"), HasSubstr("Wing nut")));
        EXPECT_THAT(print_one(invoice_for("ACME")), HasSubstr("Carriage bolt"));
    }
}

TEST_F(InvoicePrinting, ARunGoesByNumberAndEscMarksOnlyWhatWasPrinted) {
    const auto numbered = [&](const char* number) {
        return invoice_for("ACME", [=](DocumentHeader& header) { header.invoice_number = number; });
    };
    // 100 is created first and is also the record left in shared memory, yet 99 must be printed
    // first. Padded to six characters 99 is the smaller; as bare text "100" would come first.
    const RecordNumber later = numbered("100"), earlier = numbered("99");
    shared.order_record = later;

    // Esc is pressed while 99 is being printed. That page is still finished, with all its 40
    // lines, and the document marked; 100 is not begun.
    EXPECT_EQ(
        print(
            {select("I"), confirm, ready, {.sees = "number [    99]", .types = "{esc}", .while_busy = true}}),
        "MENU");
    EXPECT_EQ(status_of(earlier), printed_invoice);
    EXPECT_EQ(status_of(later), DocumentStatus::invoice);
    EXPECT_EQ(lay_out(ports.printed()).size(), 40U);
}

TEST_F(InvoicePrinting, ALaterAnswerUndoesTheChoiceOfCreditNotes) {
    const RecordNumber sale = invoice_for("ACME"), credit = company.posted_credit_note("ACME", {bolts});
    print({{"'N'either?", "C"}, {"Print credit notes.", "{up}"}, select("I"), confirm, ready});
    EXPECT_THAT(ports.printed(), Not(HasSubstr("C R E D I T")));
    EXPECT_EQ(status_of(sale), printed_invoice);
    EXPECT_EQ(status_of(credit), posted_credit_note);

    print({select("C"), {"Will not reprint previously printed credit notes.", "Y"}, ready});
    EXPECT_EQ(status_of(credit), printed_credit_note);
}

TEST_F(InvoicePrinting, ARunTakesAThousandDocuments) {
    const IVTOP ivtop(station);
    const auto add = [&](int count) {
        company.updating({ivtop}, [&] {
            // The documents are added inside one update. The range from an empty text to a tilde
            // then puts no bound on their numbers.
            for (int added = 0; added < count; ++added) ivtop.append({DocumentStatus::invoice, "", "", "1"});
        });
        return select_invoices(ivtop, {.numbers = {"", "~"}});
    };
    // Exactly a thousand fit without being called too many. One more is left out of the records,
    // and the operator is told before the run goes on.
    EXPECT_FALSE(add(1000).overflowed);
    EXPECT_EQ(add(1).records.size(), 1000U);
    print({select("N"), confirm, {"Too many invoices selected, ignore extra.", " "}});
}

TEST_F(InvoicePrinting, AnOpenDocumentIsNeverMarkedAndFromBatchPostingNotPrinted) {
    const RecordNumber record = company.credit_note("ACME", {bolts});
    // A credit note that is still open can be printed on request, but its status stays, because
    // the printed status would pass it off as posted.
    EXPECT_THAT(print_one(record), HasSubstr("C R E D I T"));
    EXPECT_EQ(status_of(record), credit_note);

    // When batch posting calls, an open document means that posting did not go through, so the run
    // ends with a message and no job.
    shared.set_calling_program("OEPB");
    EXPECT_EQ(print({{"Document was not posted, so it is not printed.", " "}}), "OEHD");
    EXPECT_TRUE(ports.jobs.empty());
    EXPECT_EQ(status_of(record), credit_note);
}

TEST_F(InvoicePrinting, AJobThatIsNotDeliveredMarksNothing) {
    const RecordNumber record = invoice_for("ACME");
    // The failure leaves the run as a Fault. As the status is changed after delivery, the invoice
    // still counts as unprinted and can be printed again.
    ports.failure = ErrorCode::disk_full;
    ports.failing_deliveries = CapturedPorts::always;
    EXPECT_THROW(print_one(record), Fault);
    EXPECT_EQ(status_of(record), DocumentStatus::invoice);
}

TEST_F(InvoicePrinting, ANotReadyPrinterPrintsAgainOnlyWhenAskedAndAJobGivenUpMarksNothing) {
    const RecordNumber printed = invoice_for("ACME"), given_up = invoice_for("BAKER");
    const Step not_ready = {"Printer is not ready.", " "};
    company.hand_over(printed);
    // Two deliveries fail and each is answered with a space, so the third attempt brings the one
    // job.
    ports.failing_deliveries = 2;
    EXPECT_EQ(print({confirm, ready, not_ready, not_ready}), "OEHD");
    EXPECT_EQ(ports.attempts.size(), 3U);
    EXPECT_EQ(ports.jobs.size(), 1U);
    EXPECT_EQ(status_of(printed), printed_invoice);

    company.hand_over(given_up);
    ports.failing_deliveries = 1;
    // Esc gives up after a single failure. The attempts go on from the first run, hence 4, while
    // its job was cleared by print().
    EXPECT_EQ(print({confirm, ready, {"Printer is not ready.", "{esc}"}}), "OEHD");
    EXPECT_EQ(ports.attempts.size(), 4U);
    EXPECT_TRUE(ports.jobs.empty());
    EXPECT_EQ(status_of(given_up), DocumentStatus::invoice);
    expect_sound_books(company);
}

TEST_F(InvoicePrinting, LabelsOrEnvelopesGivenUpSendNothingMore) {
    offer_labels_and_envelopes();
    // With condensed printing set there is also a code to switch it off. The empty job list shows
    // that not even this is sent after giving up.
    shared.condensed_reports = -1;
    shared.printer_condensed_off = "<off>";
    const auto two_cartons = [](DocumentHeader& header) { header.carton_count = 2; };
    // Two customers with two cartons each leave more labels and envelopes to print, so a run that
    // went on would show up as further attempts.
    invoice_for("BAKER", two_cartons);
    invoice_for("ACME", two_cartons);
    const Step give_up = {"Printer is not ready.", "{esc}"};

    ports.failing_deliveries = 1;
    // The keys ask for labels, two per carton, for the attention of Pat, and decline the
    // envelopes.
    print(
        {select("N"), {"print labels?", "Y2Pat\rN"}, {"Print   2 labels per carton.", "Y"}, ready, give_up});
    EXPECT_EQ(ports.attempts.size(), 1U);
    EXPECT_TRUE(ports.jobs.empty());

    ports.failing_deliveries = 1;
    print({select("N"), {"print labels?", "NY"}, confirm, ready, {"Insert envelopes", " "}, give_up});
    EXPECT_EQ(ports.attempts.size(), 2U);
    EXPECT_TRUE(ports.jobs.empty());
}

TEST_F(InvoicePrinting, WithoutAFormOrRightsOrAfterEscNothingIsPrinted) {
    invoice_for("ACME");
    // run() is called directly and first, because print() would store a form.
    EXPECT_EQ(run("OEDC", OEDC, {{"Invoice form has not been laid out.", " "}}), "OEFM");
    shared.set_calling_program("JBPR");
    EXPECT_EQ(print({{"Invoices/Credit Notes", "{esc}"}}), "JBMN");
    shared.set_calling_program("JBPR");
    // Called from JBPR, the run looks for job invoices. The one made above belongs to no job, so
    // nothing is printed although the selection is confirmed.
    print({select("I"), confirm, ready});
    EXPECT_TRUE(ports.jobs.empty());
    shared.user_level = "1";
    EXPECT_EQ(print({{"User is not authorized", " "}}), master_program);
}

TEST_F(InvoicePrinting, LabelsStartAgainAfterTheDocumentAtWhichTheyWereRefused) {
    offer_labels_and_envelopes();
    const RecordNumber record = invoice_for("ACME", [](DocumentHeader& header) { header.carton_count = 2; });
    // Two cartons at two labels each make four. The N has these four printed once more and the Y
    // ends it, which gives eight. The invoice keeps its status, as labels do not count as printing
    // it.
    print({select("N"),
           {"print labels?", "Y2Pat\rN"},
           {"Print   2 labels per carton.", "Y"},
           ready,
           {"Are the labels correct", "N"},
           {"Are the labels correct", "Y"}});

    const std::string label = form_of(10, {{1, {{10, "Acme Hardware"}}},
                                           {2, {{10, "Attention: Pat"}}},
                                           {3, {{10, "12 Mill Street"}}},
                                           {4, {{10, "Guelph, Ontario"}}},
                                           {5, {{10, ""}}},
                                           {6, {{10, "N1H 2A9"}}},
                                           {8, {{10, "Number of cartons:     2"}}}});
    std::string twice_four;
    for (int count = 0; count < 8; ++count) twice_four += label;
    EXPECT_EQ(ports.printed(), twice_four);
    EXPECT_EQ(status_of(record), DocumentStatus::invoice);
}

TEST_F(InvoicePrinting, EachEnvelopeLeavesThePrinterBeforeTheNextIsAskedFor) {
    offer_labels_and_envelopes();
    invoice_for("BAKER");
    invoice_for("ACME");
    // Name and street are padded to 35 characters, and the trailing blanks are part of the bytes
    // sent.
    const std::string first =
        form_of(23, {{2, {{35, "Baker Brothers" + blanks(21)}}}, {3, {{35, "7 King Street" + blanks(22)}}}});
    // The check runs while the envelope for ACME is being asked for, when the one before must
    // already be out and nothing beyond it. Esc at the first question does not end the run: the
    // space after it still prints that envelope.
    print({select("N"),
           {"print labels?", "NY"},
           confirm,
           ready,
           {"Insert envelopes", "{esc} "},
           {"[ACME  ]", " ", [&] { EXPECT_EQ(ports.printed(), first); }}});
    EXPECT_EQ(lay_out(ports.printed()).size(), 23U + 25U);
}

}  // namespace
}  // namespace torvanek::documents
