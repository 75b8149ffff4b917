/*
 * Posts one document at a time through the screens of OEPS on a scripted terminal, then checks
 * what was asked, which program took over and what the files hold. The fixture gives each test an
 * unposted order of ten bolts for ACME. A test first alters stored data where it needs to, then
 * replays a script of expected prompts and typed keys, and last reads back the document, the
 * number series or a snapshot of the company. The expected totals rest on 100.00 for ten bolts,
 * with 7% and 8% added.
 */
#include "records/receivables/invoice_series.h"
#include "tests/posting/posting_test.h"

namespace torvanek::posting {
namespace {

/// What single posting asks, refuses, and hands over to.
struct SingleScreens : PostingTest {
    // Record 2 holds the series that these orders draw from; it stands at 5001 until a posting
    // moves it.
    int next_number() { return ARINVNUM(station).read(2).next_number(); }

    RecordNumber order = company.order("ACME", ten_bolts);
};

TEST_F(SingleScreens, OfferTheDefaultsAndWriteNothingUnlessConfirmed) {
    // At 10.00 a bolt the lines come to 2,000.00, so a discount of 1,234.50 stays within the
    // subtotal.
    order = company.order("ACME", {{.item = "BOLT", .ordered = 200}},
                          [](DocumentHeader& header) { header.discount_amount = 1234.5; });
    const auto before = company.snapshot();
    const auto expect_defaults = [&] {
        EXPECT_THAT(row(1), testing::ContainsRegex("^[^a-z]* 1002 .* ACME - Acme Hardware"));
        std::vector<std::string> answers;
        // Only the right side is trimmed, so the expected texts keep the leading blanks of
        // right-aligned answers.
        for (int line = 3; line <= 12; ++line) answers.push_back(trim_right(text_at({line, 64}, 14)));
        EXPECT_THAT(answers, testing::ElementsAre("NEXT #", "96.03.15", "     1", "", "", "$ 1,234.50", "No",
                                                  "No", "", "1      100100"));
    };
    shared.job_record = 7;
    EXPECT_EQ(run_single(order, {{"press <enter> for next number.", "{esc}"},
                                 {"Correct", "N", expect_defaults},
                                 {"Work on the same order", "N"}}),
              "OEHD");
    EXPECT_EQ(shared.calling_program, "OEPS");

    // Here the whole header is walked through and only the last question is declined, so a write
    // made on the way would show in the snapshot.
    Script declined = single_screens();
    declined.back().types = "N";
    EXPECT_EQ(run_single(order, declined), "OEHD");
    EXPECT_EQ(company.snapshot(), before);
}

TEST_F(SingleScreens, KeepTheUserInAFieldThatFailsItsCheck) {
    company.add_receivable("ACME", {.transaction_type = ReceivableType::invoice, .document_number = "77"});
    company.close_through("960229");
    post_single(order, {.number = "credit\r 77\r78\r",
                        .date = "\t960229 \t960301",
                        .cartons = "\t32001\r\t32000\r",
                        .discount = "101\r-1\r\r",
                        .discount_amount = "1000000\r 100.01\r 10\r",
                        .back_order = "Y",
                        .bank = "42\r"});
    // Ten entries are refused: two numbers, one date, one carton count, two percentages, two
    // amounts, the back order answer and the bank.
    EXPECT_EQ(terminal.bells, 10);

    const DocumentHeader invoice = company.document(order);
    EXPECT_EQ(invoice.invoice_number, "78");
    EXPECT_EQ(invoice.invoice_date, "960301");
    EXPECT_EQ(invoice.carton_count, 32000);
    // 100.00 less 10.00 is 90.00, and 15% on top makes 103.50.
    EXPECT_EQ(invoice.document_total, 103.5);
    EXPECT_EQ(invoice.job_backorder_flag, "N") << "nothing is short";
}

TEST_F(SingleScreens, ADiscountAmountBeyondTheLinesIsMendedBeforeItIsPosted) {
    // The bad amount goes straight into the stored order, so walking through the header with Enter
    // alone must not carry it into the posting.
    company.change_document(order, [](DocumentHeader& header) { header.discount_amount = -50; });
    Script script = single_screens();
    script.front().types = enter(6);
    script.insert(script.begin() + 1,
                  {"Discount amount must be 0 to the subtotal, 100.00.", " \t20\r" + enter(4)});
    run_single(order, script + not_printed());
    // 80.00 of bolts, with 7% and 8%.
    EXPECT_EQ(company.document(order).discount_amount, 20);
    // The percentages are taken on what is left after the discount. Taken on the full 100.00 they
    // would give 95.00.
    EXPECT_EQ(company.document(order).document_total, 92);
}

TEST_F(SingleScreens, NoWayOutOfTheHeaderLeadsIntoAClosedPeriod) {
    // The offered date, 96.03.15, is the last day of the closed period, so it is refused whether
    // the header is left with {esc} or with Enter.
    company.close_through("960315");
    const Step closed = message("Period is closed.");
    run_single(
        order,
        {{"Invoice number", "{esc}"}, closed, {"Date", "{esc}"}, closed, {"Work on the same order", "N"}});

    Script script = single_screens();
    script.front() = {"Date", "\t960316{esc}"};
    run_single(order, Script{{"Invoice number", "{down}{down}" + enter(8)}, closed} + script + not_printed());
    EXPECT_EQ(company.document(order).invoice_date, "960316");
}

TEST_F(SingleScreens, ATypedNumberMovesTheSeriesOnlyWhenItLiesBeyond) {
    const std::tuple<std::string, std::string, int> cases[] = {{"400", "   400", 5001},
                                                               {"9a", "    9A", 5001},
                                                               {" 6000", "  6000", 6001},
                                                               {"", "  6001", 6002},
                                                               {"999998", "999998", 1}};
    // The cases share one series and depend on their order: 6000 moves it to 6001, and the empty
    // answer takes that number and leaves 6002. 400 lies below the series and 9A is not a plain
    // number, so neither moves it. After 999998 the series starts again at 1, not at 999999.
    for (const auto& [typed, number, next] : cases) {
        order = company.order("ACME", ten_bolts);
        post_single(order, {.number = typed + "\r"});
        EXPECT_EQ(company.document(order).invoice_number.view(), number);
        EXPECT_EQ(next_number(), next);
    }
    shared.user_level = "3";
    // At level 3 nothing is typed for the number, not even Enter, and the order still takes number
    // 1 from the restarted series.
    post_single(company.order("ACME", ten_bolts), {.number = ""});
    EXPECT_EQ(next_number(), 2);
}

TEST_F(SingleScreens, AChargeCanBeAdded) {
    Script script = single_screens();
    script[2].types = std::string(Accounts::freight) + "\r20\r\r\r{esc}";
    run_single(order, script + not_printed());
    // The 20.00 of freight joins the bolts before the percentages are added: 120.00 becomes
    // 138.00.
    EXPECT_EQ(company.document(order).document_total, 138);
}

TEST_F(SingleScreens, TheDocumentIsPrintedAtOnceOrCountsAsPrintedOrGoesToJobCosting) {
    EXPECT_EQ(run_single(order, single_screens() + Script{{"Print this invoice now", "Y"}}), "OEDC");
    EXPECT_EQ(shared.job_record, -1);
    // This is the place where NEXT # stood before the posting drew a number.
    EXPECT_EQ(text_at({3, 64}, 8), "   5001 ");

    const auto note = company.credit_note("ACME", ten_bolts);
    EXPECT_EQ(
        run_single(note, single_screens({}, true) + Script{{"Print this credit note now", "N"},
                                                           {"Was this credit note typed manually", "Y"}}),
        "OEHD");
    EXPECT_EQ(company.document(note).status, DocumentStatus::printed_credit_note);

    order = company.order("ACME", {{.item = "NUT", .ordered = 1, .job = "J1"}},
                          [](DocumentHeader& header) { header.job_backorder_flag = job_order_mark; });
    company.hand_over(order);
    shared.calling_program = "JBMN";
    EXPECT_EQ(run("OEPS", OEPS, single_screens() + not_printed()), "JBPT");
    // The return to OEHD leaves OEPS here, but the way to job costing must keep the program that
    // called.
    EXPECT_EQ(shared.calling_program, "JBMN");
    EXPECT_TRUE(company.document(order).is_job());
}

TEST_F(SingleScreens, WhatIsNotSetUpLeadsToTheProgramThatSetsItUp) {
    company.change_special_accounts(
        [](SpecialAccounts& accounts) { accounts.exchange = accounts.batch_control = ""; });
    company.change(ARINVNUM(station), 2, [](InvoiceSeries& series) { series.division_pattern = "02"; });
    const auto foreign = company.order("YANKEE", ten_bolts);
    // Taken after the settings are changed, so the comparison at the end covers only what the
    // three runs did.
    const auto before = company.snapshot();
    // The blank exchange account stops the foreign order before any question. The other order
    // passes all its screens and fails only when a number is drawn, because the series now serves
    // division 02.
    EXPECT_EQ(run_single(foreign, {}), "LDAC");
    EXPECT_EQ(run_single(order, single_screens() + Script{message("Inv # not set up.")}), "OEMN");
    shared.user_level = "2";
    EXPECT_EQ(run_single(order, {message("User is not authorized to use this routine.")}), "TORVANEK");
    EXPECT_EQ(company.snapshot(), before);
}

TEST_F(SingleScreens, ACustomerThatIsNotOnFileIsNamed) {
    company.change_document(order, [](DocumentHeader& header) { header.bill_to_code = "NOBODY"; });
    run_single(order, single_screens() + Script{message("Bill to 'NOBODY' not on file.")});
    // The bill to code is still NOBODY, so this message also shows that the ship to code is
    // checked first.
    company.change_document(order, [](DocumentHeader& header) { header.customer_code = "GHOSTS"; });
    run_single(order, single_screens() + Script{message("Ship to 'GHOSTS' not on file.")});
    EXPECT_EQ(next_number(), 5001);
}

TEST_F(SingleScreens, AnInvoiceOnFileUsesUpItsNumberAndNothingElse) {
    // A typed number that is on file is refused in its field, but the offered 5001 is found to be
    // taken only during posting.
    company.add_receivable("ACME", {.transaction_type = ReceivableType::invoice, .document_number = "5001"});
    auto before = company.snapshot();
    run_single(order, single_screens() + Script{message("Invoice on file."), message("Didn't post to GL."),
                                                message("Didn't post to AR.")});
    EXPECT_EQ(next_number(), 5002);
    // The series file is the one difference allowed, so its new contents are put into the old
    // snapshot before the two are compared.
    before["ARINVNUM.RND"] = company.snapshot().at("ARINVNUM.RND");
    EXPECT_EQ(company.snapshot(), before);
}

}  // namespace
}  // namespace torvanek::posting
