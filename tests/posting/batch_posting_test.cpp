#include "records/receivables/invoice_series.h"
#include "records/statistics/customer_sales.h"
#include "records/statistics/inventory_transaction.h"
#include "tests/posting/posting_test.h"

namespace torvanek::posting {
namespace {

using testing::ElementsAre;

struct BatchPosting : PostingTest {
    /// The invoice number of each document in the order of entry; empty for one that is still open.
    std::vector<std::string> numbers() {
        std::vector<std::string> all;
        for (const auto& [record, header] : IVTOP(station).all())
            all.push_back(header.invoice_number.trimmed());
        return all;
    }

    std::string one_step(RecordNumber document, const Script& script) {
        company.hand_over(document);
        return run("OEPB", OEPB, script);
    }

    const Script confirmed = {{"What is the first invoice number?", "{up}"}, {"Are the above correct", "Y"}};
};

TEST_F(BatchPosting, PostsWhatShipsByCustomerAndNumber) {
    company.order("BAKER", ten_bolts);
    company.order("ACME", ten_bolts, [](DocumentHeader& header) { header.order_number = "2000"; });
    company.credit_note("ACME", ten_bolts);
    company.order("ACME", ten_bolts, [](DocumentHeader& header) { header.ship_date = "960316"; });
    company.credit_note("ACME", {{.item = "BOLT", .ordered = 1, .shipped = 0}});
    company.order("DEPOT", {}, [](DocumentHeader& header) { header.charge_lines[1] = freight(5); });
    company.order("DEPOT", {}, [](DocumentHeader& header) {
        header.charge_lines[0] = {"999999", "", "", 5};
    });

    EXPECT_EQ(run_from_menu(whole_batch() + Script{total_of(4)}), "MENU");
    EXPECT_THAT(numbers(), ElementsAre("5003", "5002", "5001", "", "", "5004", ""));
    EXPECT_EQ(shared.calling_program, "OEPB");
    EXPECT_EQ(shared.order_record, 0);
    expect_sound_books(company);

    const auto before = company.snapshot();
    run_from_menu(whole_batch());
    EXPECT_EQ(company.snapshot(), before);
}

TEST_F(BatchPosting, KeepsToTheRangesAndNumbersFromWhatWasTyped) {
    company.order("BAKER", ten_bolts);
    company.order("ACME", ten_bolts);
    company.credit_note("BAKER", ten_bolts);
    company.order("DEPOT", ten_bolts, [](DocumentHeader& header) { header.ship_date = "960320"; });
    company.order("YANKEE", ten_bolts);
    company.order("BAKER", ten_bolts);

    const auto expect_summary = [&] {
        std::vector<std::string> lines;
        for (const int line : {3, 4, 6, 7, 9, 10, 12}) lines.push_back(trim_right(text_at({line, 5}, 70)));
        EXPECT_THAT(lines,
                    ElementsAre("Start with ship to 'BAKER '.", "Stop with ship to 'DEPOT '.",
                                "Start with order number '1002'.", "Stop with order number '1005'.",
                                "Process orders ship after 96.03.15.", "Process orders ship before 96.03.20.",
                                "Will use invoice number '  6000'."));
    };
    run_from_menu({whole_batch().front(),
                   {"for first ship to.", "BAKER\rDEPOT\r1002\r1001\r\t1005\r\r\t9603206000\r"},
                   {"Are the above correct", "Y", expect_summary},
                   total_of(2)});
    EXPECT_THAT(numbers(), ElementsAre("", "", "6000", "6001", "", ""));
    EXPECT_EQ(ARINVNUM(station).read(2).next_number(), 6002);

    run_from_menu(whole_batch("1") + Script{total_of(4)});
    EXPECT_THAT(numbers(), ElementsAre("2", "1", "6000", "6001", "4", "3"));
    EXPECT_EQ(ARINVNUM(station).read(2).next_number(), 6002);
}

TEST_F(BatchPosting, AOneStepInvoiceIsOfItsOrderAloneAndMakesNoBackOrder) {
    company.order("ACME", ten_bolts);
    const auto order =
        company.order("ACME", {{.item = "BOLT", .ordered = 10, .shipped = 4}}, [](DocumentHeader& header) {
            header.ship_to_name = "Building site";
            header.bill_to_name = "Acme Hardware";
            header.new_ship_or_weight = new_ship_to_mark;
            header.job_backorder_flag = job_order_mark;
            header.discount_percent = 50;
            header.deposit_or_restocking = 10;
            header.charge_lines = {ChargeLine{"999999", "", "", 5}, freight(20, 8, 7)};
        });
    EXPECT_EQ(one_step(order, Script{whole_batch().front()} + confirmed), "OEDC");
    EXPECT_EQ(shared.job_record, -1);
    EXPECT_EQ(shared.order_record, order);
    EXPECT_THAT(row(20),
                testing::HasSubstr("Processing customer [ACME  ] order [  1002] into invoice [  5001]"));
    EXPECT_THAT(numbers(), ElementsAre("", "5001"));

    const DocumentHeader invoice = company.document(order);
    EXPECT_EQ(invoice.document_total, 46);
    EXPECT_EQ(invoice.job_backorder_flag, "N");
    EXPECT_EQ(invoice.new_ship_or_weight.view(), std::string(8, '\0') + "  ");
    EXPECT_EQ(invoice.charge_lines[0].posted().charge_description, "Freight");
    EXPECT_EQ(invoice.charge_lines[0].posted().charge_tax1_percent, 8);
    EXPECT_EQ(invoice.charge_lines[1].posted().charge_amount, 0);
    EXPECT_EQ(company.receivables("ACME").at(0).amount, 46);
    EXPECT_EQ(company.receivables("ACME").at(0).source_link.source_tag, "KRSN");
    EXPECT_EQ(INBKET(station).read(2).customer_name, "Acme Hardware");
    expect_sound_books(company);
}

TEST_F(BatchPosting, ACashCustomerPaysItsWholeTotalIntoTheFirstBank) {
    company.change_special_accounts([](SpecialAccounts& accounts) { accounts.banks = {"", Accounts::bank}; });
    company.add_customer({.customer_code = "WALKIN", .bill_to_code = "CASH"});
    const auto order =
        company.order("WALKIN", ten_bolts, [](DocumentHeader& header) { header.deposit_or_restocking = 40; });
    one_step(order, confirmed + Script{message("Transaction didn't post to Receivables.")});

    EXPECT_EQ(entries().at(0), (Entries::value_type{Accounts::bank, 115}));
    EXPECT_EQ(entries().at(1).first, Accounts::tax1);
    EXPECT_EQ(company.ledger_entries().at(0).journal_code, "CJ");
    EXPECT_EQ(company.document(order).paid_flag, "Y");
    expect_sound_books(company);
}

TEST_F(BatchPosting, ForeignSalesKeepFourDecimalsAndTheCommissionIsConverted) {
    shared.exchange_rate = 1.25F;
    one_step(company.order("YANKEE", {{.item = "NON", .ordered = 1, .price = 100.02}}), confirmed);

    EXPECT_EQ(entries(), (Entries{{Accounts::receivables, 100.02},
                                  {Accounts::sales, -125.025},
                                  {Accounts::exchange, 25.005}}));
    EXPECT_DOUBLE_EQ(profit().commission_amount, 5.001 + 1.25);
    EXPECT_DOUBLE_EQ(profit().charges_amount, -25.005);
    EXPECT_DOUBLE_EQ(ARSALE(station, "96").read(2).month(3).sales_amount, 125.025);
}

TEST_F(BatchPosting, PassesOverWhatItCannotPostAndGoesOn) {
    company.change(ARINVNUM(station), 2, [](InvoiceSeries& series) { series.division_pattern = "01"; });
    company.add_receivable("ACME", {.transaction_type = ReceivableType::invoice, .document_number = "5001"});
    company.order("ACME", ten_bolts, [](DocumentHeader& header) { header.bill_to_code = "NOBODY"; });
    company.order("ACME", ten_bolts, [](DocumentHeader& header) { header.division = "02"; });
    company.order("ACME", {{.item = "NUT", .ordered = 1, .job = "J1"}});
    company.order("BAKER", ten_bolts);

    EXPECT_EQ(run_from_menu(whole_batch() +
                            Script{message("Bill to 'NOBODY' not on file."), message("Inv # not set up."),
                                   message("Invoice on file."), message("Transaction didn't post to G/L."),
                                   message("Transaction didn't post to Receivables."), total_of(2)}),
              "JBPT");
    EXPECT_THAT(numbers(), ElementsAre("", "", "", "5002"));
    EXPECT_EQ(shared.calling_program, "MENU");
}

TEST_F(BatchPosting, PostsNothingOfADocumentWhoseLedgerEntryWouldNotBalance) {
    company.change_special_accounts([](SpecialAccounts& accounts) { accounts.tax1 = ""; });
    const RecordNumber credit_note = company.credit_note("ACME", ten_bolts);
    one_step(credit_note, confirmed + Script{message("Transaction didn't post to G/L."),
                                             message("Transaction didn't post to Receivables."),
                                             message("G/L posting out of balance by -8.")});
    EXPECT_TRUE(company.document(credit_note).is_open());
    EXPECT_THAT(company.ledger_entries(), testing::IsEmpty());
    EXPECT_THAT(company.receivables("ACME"), testing::IsEmpty());
    expect_sound_books(company);
}

TEST_F(BatchPosting, EndsWithoutPosting) {
    const auto order = company.order("ACME", ten_bolts);
    EXPECT_EQ(one_step(order, {{"Start with order number '1001'.", "{esc}"}}), "OEHD");
    EXPECT_EQ(shared.order_record, 0);
    EXPECT_EQ(shared.job_record, 0);

    shared.user_level = "3";
    const Script asked = {{"Will use the next available invoice number.", "N"},
                          {"Do you wish to exit this program", "N"}};
    EXPECT_EQ(one_step(order, asked + Script{{"Are the above correct", "NY"}}), "OEHD");

    company.change_special_accounts([](SpecialAccounts& accounts) { accounts.batch_control = ""; });
    Step refused = message("Special accounts not set up.");
    refused.meanwhile = [&] { EXPECT_EQ(text_at({20, 44}, 6), "      ") << "before the check"; };
    EXPECT_EQ(one_step(order, {confirmed.back(), refused}), "LDAC");

    company.close_through("960315");
    EXPECT_EQ(one_step(order, {{"The accounting date must be after 96.03.15 to process invoices.", " "}}),
              "OEHD");
    EXPECT_THAT(numbers(), ElementsAre(""));
}

}  // namespace
}  // namespace torvanek::posting
