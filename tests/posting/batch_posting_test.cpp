/*
 * Posts batches of orders and credit notes into the books of a test company and checks the result.
 * A script answers the questions of the program OEPB, either from the menu for a whole batch or
 * for one document handed over by order entry. Afterwards the tests look at invoice numbers,
 * ledger entries, receivables and the state in shared, which tells the next program what to do.
 * The later, parameterized tests damage one record and require that its document is passed over
 * untouched while the others are posted.
 */
#include <array>
#include <bit>
#include <map>

#include "posting/post_document.h"
#include "records/receivables/invoice_series.h"
#include "records/statistics/customer_sales.h"
#include "records/statistics/inventory_transaction.h"
#include "records/statistics/item_sales.h"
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

    // The document must be handed over first; that is what makes the run take this one and leave
    // the rest of the batch alone.
    std::string one_step(RecordNumber document, const Script& script) {
        company.hand_over(document);
        return run("OEPB", OEPB, script);
    }

    // The {up} at the number question leaves the choice to the invoice series, so the first
    // document gets 5001.
    const Script confirmed = {{"What is the first invoice number?", "{up}"}, {"Are the above correct", "Y"}};
};

TEST_F(BatchPosting, PostsWhatShipsByCustomerAndNumber) {
    company.order("BAKER", ten_bolts);
    // The number 2000 puts this order behind ACME's credit note, although it was entered earlier.
    company.order("ACME", ten_bolts, [](DocumentHeader& header) { header.order_number = "2000"; });
    company.credit_note("ACME", ten_bolts);
    // This one ships later than the run takes, and the credit note after it ships nothing, so both
    // stay open.
    company.order("ACME", ten_bolts, [](DocumentHeader& header) { header.ship_date = "960316"; });
    company.credit_note("ACME", {{.item = "BOLT", .ordered = 1, .shipped = 0}});
    // An order without lines is still posted if it has a charge. A charge to 999999 does not count
    // as one, so the next order stays open.
    company.order("DEPOT", {}, [](DocumentHeader& header) { header.charge_lines[1] = freight(5); });
    company.order("DEPOT", {}, [](DocumentHeader& header) {
        header.charge_lines[0] = {"999999", "", "", 5};
    });

    EXPECT_EQ(run_from_menu(whole_batch() + Script{total_of(4)}), "MENU");
    // Listed in order of entry, numbered by customer and then by order number: ACME's credit note
    // gets 5001, its order 2000 gets 5002, BAKER 5003 and DEPOT 5004.
    EXPECT_THAT(numbers(), ElementsAre("5003", "5002", "5001", "", "", "5004", ""));
    EXPECT_EQ(shared.calling_program, "OEPB");
    EXPECT_EQ(shared.order_record, 0);
    expect_sound_books(company);

    // With nothing left that is due, a second run must not change a byte in any file.
    const auto before = company.snapshot();
    run_from_menu(whole_batch());
    EXPECT_EQ(company.snapshot(), before);
}

TEST_F(BatchPosting, KeepsToTheRangesAndNumbersFromWhatWasTyped) {
    company.order("BAKER", ten_bolts);
    company.order("ACME", ten_bolts);
    company.credit_note("BAKER", ten_bolts);
    // The stop date typed below is this same day, and the order is still taken: the limit belongs
    // to the range, although the screen says "before".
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
    // The first order falls out by its number, ACME and YANKEE by customer, and the last by its
    // number again. That leaves BAKER's credit note and DEPOT's order.
    EXPECT_THAT(numbers(), ElementsAre("", "", "6000", "6001", "", ""));
    // The typed 6000 also moves the series on, past the two numbers used.
    EXPECT_EQ(ARINVNUM(station).read(2).next_number(), 6002);

    // The four that remain are numbered from 1 by customer: ACME 1, BAKER 2 and 3, YANKEE 4.
    // Typing a number below the series does not draw it back, so its next number is still 6002.
    run_from_menu(whole_batch("1") + Script{total_of(4)});
    EXPECT_THAT(numbers(), ElementsAre("2", "1", "6000", "6001", "4", "3"));
    EXPECT_EQ(ARINVNUM(station).read(2).next_number(), 6002);
}

TEST_F(BatchPosting, AOneStepInvoiceIsOfItsOrderAloneAndMakesNoBackOrder) {
    // Also ready to post, but not handed over; its number must still be empty at the end.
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
    EXPECT_EQ(one_step(order, Script{whole_batch().front()} + confirmed +
                                  Script{message("Order 1002: 6 BOLT not shipped, no back order made.")}),
              "OEDC");
    EXPECT_EQ(shared.job_record, -1);
    EXPECT_EQ(shared.order_record, order);
    EXPECT_THAT(row(20),
                testing::HasSubstr("Processing customer [ACME  ] order [  1002] into invoice [  5001]"));
    EXPECT_THAT(numbers(), ElementsAre("", "5001"));

    const DocumentHeader invoice = company.document(order);
    // Ten bolts come to 115 with tax, as the cash test shows, so four come to 46 and half of that
    // is 23. The freight of 20 with 8 and 7 percent tax is another 23, which makes 46. Neither the
    // 999999 charge nor the deposit of 10 changes the total.
    EXPECT_EQ(invoice.document_total, 46);
    EXPECT_EQ(invoice.job_backorder_flag, "N");
    // Posting puts eight zero bytes and two blanks where the mark for a new ship-to stood.
    EXPECT_EQ(invoice.new_ship_or_weight.view(), std::string(8, '\0') + "  ");
    // The charge to 999999 is dropped and freight moves up into its place, leaving the second line
    // at zero.
    EXPECT_EQ(invoice.charge_lines[0].posted().charge_description, "Freight");
    EXPECT_EQ(invoice.charge_lines[0].posted().charge_tax1_percent, 8);
    EXPECT_EQ(invoice.charge_lines[1].posted().charge_amount, 0);
    EXPECT_EQ(company.receivables("ACME").at(0).amount, 46);
    EXPECT_EQ(company.receivables("ACME").at(0).source_link.source_tag, "KRSN");
    // The name comes from the bill-to side and not from "Building site", where the goods go.
    EXPECT_EQ(INBKET(station).read(2).customer_name, "Acme Hardware");
    expect_sound_books(company);
}

TEST_F(BatchPosting, NamesEachOrderThatLeavesALineUnshippedAndCountsThemInTheClosingLine) {
    // A line without a shipped quantity ships all that was ordered, so the bolts here are complete
    // and just the nuts are named.
    company.order("ACME", {{.item = "BOLT", .ordered = 10}, {.item = "NUT", .ordered = 2, .shipped = 0}});
    // Half a nut that ships in full is not short. Rounding the quantities to whole numbers could
    // make it seem so.
    company.order("ACME", {{.item = "BOLT", .ordered = 10, .shipped = 4}, {.item = "NUT", .ordered = 0.5F}});
    company.order("BAKER", ten_bolts);
    // A credit note takes back what it takes back, and never has a back order.
    company.credit_note("BAKER", {{.item = "BOLT", .ordered = 3, .shipped = 1}});

    run_from_menu(whole_batch() +
                  Script{message("Order 1001: 2 NUT not shipped, no back order made."),
                         message("Order 1002: 6 BOLT not shipped, no back order made."),
                         message("A total of 4 invoices have been processed; 2 shipped less than ordered.")});
    EXPECT_THAT(numbers(), ElementsAre("5001", "5002", "5003", "5004"));
}

TEST_F(BatchPosting, ACashCustomerPaysItsWholeTotalIntoTheFirstBank) {
    // The first place in the list is blank, so the first bank is the first one that is set up, not
    // the first place.
    company.change_special_accounts([](SpecialAccounts& accounts) { accounts.banks = {"", Accounts::bank}; });
    company.add_customer({.customer_code = "WALKIN", .bill_to_code = "CASH"});
    const auto order =
        company.order("WALKIN", ten_bolts, [](DocumentHeader& header) { header.deposit_or_restocking = 40; });
    // Nothing is owed on a cash sale, so there is no receivable to post and the message is
    // expected here.
    one_step(order, confirmed + Script{message("Transaction didn't post to Receivables.")});

    // The bank gets the whole 115 and not the deposit of 40. The entry goes to journal CJ and the
    // document is marked as paid.
    EXPECT_EQ(entries().at(0), (Entries::value_type{Accounts::bank, 115}));
    EXPECT_EQ(entries().at(1).first, Accounts::tax1);
    EXPECT_EQ(company.ledger_entries().at(0).journal_code, "CJ");
    EXPECT_EQ(company.document(order).paid_flag, "Y");
    expect_sound_books(company);
}

TEST_F(BatchPosting, ForeignSalesKeepFourDecimalsAndTheCommissionIsConverted) {
    // At this rate 100.02 is 125.025 in home currency. Receivables keep the foreign amount, and
    // the exchange entry of 25.005 makes the three add up to zero: 100.02 - 125.025 + 25.005.
    // Rounding to cents would lose the last digit.
    shared.exchange_rate = 1.25F;
    one_step(company.order("YANKEE", {{.item = "NON", .ordered = 1, .price = 100.02}}), confirmed);

    EXPECT_EQ(entries(), (Entries{{Accounts::receivables, 100.02},
                                  {Accounts::sales, -125.025},
                                  {Accounts::exchange, 25.005}}));
    EXPECT_DOUBLE_EQ(profit().commission_amount, 5.001 + 1.25);
    EXPECT_DOUBLE_EQ(profit().charges_amount, -25.005);
    // Sales statistics are kept in home currency, so this is the converted amount.
    EXPECT_DOUBLE_EQ(ARSALE(station, "96").read(2).month(3).sales_amount, 125.025);
}

TEST_F(BatchPosting, PassesOverWhatItCannotPostAndGoesOn) {
    // From here on the series serves division 01, so the order for division 02 below finds no
    // number.
    company.change(ARINVNUM(station), 2, [](InvoiceSeries& series) { series.division_pattern = "01"; });
    // Takes the number 5001 in advance. The run has to report it as on file and give BAKER 5002.
    company.add_receivable("ACME", {.transaction_type = ReceivableType::invoice, .document_number = "5001"});
    company.order("ACME", ten_bolts, [](DocumentHeader& header) { header.bill_to_code = "NOBODY"; });
    company.order("ACME", ten_bolts, [](DocumentHeader& header) { header.division = "02"; });
    company.order("ACME", {{.item = "NUT", .ordered = 1, .job = "J1"}});
    company.order("BAKER", ten_bolts);

    EXPECT_EQ(run_from_menu(whole_batch() +
                            Script{message("Bill to 'NOBODY' not on file."), message("Inv # not set up."),
                                   message("Invoice on file."), message("Transaction didn't post to G/L."),
                                   message("Transaction didn't post to Receivables."), total_of(2, 2)}),
              "JBPT");
    EXPECT_THAT(numbers(), ElementsAre("", "", "", "5002"));
    EXPECT_EQ(shared.calling_program, "MENU");
}

TEST_F(BatchPosting, SaysWhatIsMissingFromALedgerEntryThatWouldNotBalanceAndPostsNoneOfIt) {
    // One way to make a ledger entry impossible: a change to the special accounts or to the
    // document, and the message it must lead to.
    struct Refusal {
        std::string why;
        std::function<void(SpecialAccounts&)> accounts;
        Company::Adjust document;
        bool credit_note = false;
    };
    const std::vector<Refusal> refusals = {
        {"Invoice not posted: account 400999 is not on file.",
         [](SpecialAccounts& accounts) { accounts.product_line_rows.at(0).sales_account = "400999"; }},
        {"Credit note not posted: account 500999 is not on file.",
         [](SpecialAccounts& accounts) { accounts.product_line_rows.at(0).cost_account = "500999"; },
         {},
         true},
        {"Invoice not posted: the inventory account is not set up.",
         [](SpecialAccounts& accounts) { accounts.inventory = ""; }},
        {"Invoice not posted: account 410100 takes no entries for division 09 and profit centre 01.",
         [](SpecialAccounts&) {},
         [](DocumentHeader& header) {
             // The account exists but takes no entries for this division and profit centre, so
             // being on file is not enough.
             header.charge_lines[0] = {Accounts::freight, "09", "01", 12.5};
         }},
    };
    // Kept so that each round can put the accounts right again; otherwise the first fault would
    // hide the later ones.
    const SpecialAccounts sound = read_special_accounts(GLSPACCT(station));
    for (const Refusal& refusal : refusals) {
        company.change_special_accounts(refusal.accounts);
        const RecordNumber document = refusal.credit_note
                                          ? company.credit_note("ACME", ten_bolts)
                                          : company.order("ACME", ten_bolts, refusal.document);
        Step refused = message(refusal.why);
        refused.meanwhile = [&] {
            // Looked at while the message is showing: the place for the invoice number must still
            // be blank, since the check comes before a number is taken.
            EXPECT_EQ(text_at({20, 66}, 6), "      ") << "no number for " << refusal.why;
        };
        one_step(document, confirmed + Script{refused});
        EXPECT_TRUE(company.document(document).is_open()) << refusal.why;
        company.change_special_accounts([&](SpecialAccounts& accounts) { accounts = sound; });
    }
    EXPECT_THAT(company.ledger_entries(), testing::IsEmpty());
    EXPECT_THAT(company.receivables("ACME"), testing::IsEmpty());
    // Four refusals have used up no number, so the series has no gap.
    EXPECT_EQ(ARINVNUM(station).read(2).next_number(), 5001);
    expect_sound_books(company);
}

TEST_F(BatchPosting, ATaxedDocumentNeedsItsTaxAccountBeforeAnythingIsPosted) {
    const RecordNumber labour = company.order("ACME", {{.item = "LABOUR", .ordered = 1}});
    const RecordNumber bolts = company.order("BAKER", ten_bolts);
    company.change_special_accounts([](SpecialAccounts& accounts) { accounts.tax1 = ""; });
    // ACME comes before BAKER, so the labour is posted first. The bolts then need the first tax
    // account, and this ends the whole run and leads to LDAC instead of passing one order over.
    EXPECT_EQ(run_from_menu(whole_batch() + Script{message("Special accounts not set up.")}), "LDAC");
    EXPECT_EQ(company.document(labour).status, DocumentStatus::invoice) << "it bears no first tax";
    EXPECT_TRUE(company.document(bolts).is_open());
    expect_sound_books(company);
}

TEST_F(BatchPosting, EndsWithoutPosting) {
    const auto order = company.order("ACME", ten_bolts);
    EXPECT_EQ(one_step(order, {{"Start with order number '1001'.", "{esc}"}}), "OEHD");
    // Leaving must also clear the handed-over document, or the next program would take it up
    // again.
    EXPECT_EQ(shared.order_record, 0);
    EXPECT_EQ(shared.job_record, 0);

    shared.user_level = "3";
    // At this user level the next number is offered instead of asked for. N turns it down and
    // brings the question about leaving, and N there goes on to the summary.
    const Script asked = {{"Will use the next available invoice number.", "N"},
                          {"Do you wish to exit this program", "N"}};
    EXPECT_EQ(one_step(order, asked + Script{{"Are the above correct", "NY"}}), "OEHD");

    // This account is missed just after the summary is confirmed. No invoice number may be on the
    // screen by then.
    company.change_special_accounts([](SpecialAccounts& accounts) { accounts.batch_control = ""; });
    Step refused = message("Special accounts not set up.");
    refused.meanwhile = [&] { EXPECT_EQ(text_at({20, 44}, 6), "      ") << "before the check"; };
    EXPECT_EQ(one_step(order, {confirmed.back(), refused}), "LDAC");

    // The books are closed through this day, and the accounting date has to be later, so the run
    // ends before its first question.
    company.close_through("960315");
    EXPECT_EQ(one_step(order, {{"The accounting date must be after 96.03.15 to process invoices.", " "}}),
              "OEHD");
    EXPECT_THAT(numbers(), ElementsAre(""));
}

/// Damage in the records of one document, and what the batch says of it.
struct OwnDamage {
    std::string name;
    std::string reason;
    std::function<void(Company&, RecordNumber document)> done;
};

// GoogleTest finds this by its name and prints the case with it, instead of the raw bytes of the
// struct.
void PrintTo(const OwnDamage& damage, std::ostream* out) {
    *out << damage.name;
}

// Changes one record in place, leaving the totals and links that depend on it as they were, which
// is what makes it damage. Record is deduced from the std::function, so a bare lambda must be
// wrapped in one at the call, unless the type is already known as in damage_line.
template <class File, class Record>
void damage(Company& company, const File& file, RecordNumber record,
            const std::function<void(Record&)>& edit) {
    company.updating({file}, [&] {
        auto fields = file.template read_as<Record>(record);
        edit(fields);
        file.write_as(record, fields);
    });
}

void damage_line(Company& company, RecordNumber document, const std::function<void(DocumentLine&)>& edit) {
    // Takes the first line of the document, the one its header links to.
    damage(company, IVBODY(company.station()), company.document(document).first_line_record, edit);
}

// All bits set is one of the IEEE patterns for not a number. The bit_cast sets the stored bytes
// directly, without any conversion or arithmetic on the way, and compiles just if Double is
// exactly eight bytes long.
Double not_a_number() {
    return std::bit_cast<Double>(
        std::array<unsigned char, 8>{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF});
}

struct DamagedBatch : BatchPosting, testing::WithParamInterface<OwnDamage> {};

TEST_P(DamagedBatch, PassesOverTheDamagedDocumentAndPostsTheOthers) {
    company.order("ACME", ten_bolts);
    // The second order entered, so its header and its first line are both record 3, the number
    // that the expected reasons name. Another order before this one would shift them.
    const RecordNumber damaged =
        company.order("BAKER", {{.item = "NUT", .ordered = 4}, {.item = "BOLT", .ordered = 1}});
    company.order("DEPOT", ten_bolts);
    const IVTOP ivtop(station);
    const IVBODY ivbody(station);
    // Header and lines are read before the damage is done, since a chain that loops or leads out
    // of the file could not be followed afterwards.
    const DocumentHeader sound_header = company.document(damaged);
    const DocumentLines sound_lines = live_lines(ivbody, sound_header);
    GetParam().done(company, damaged);

    // The bytes of the damaged order and of its lines.
    const auto records_of_order = [&] {
        const auto files = company.snapshot();
        const auto record = [&](const std::string& file, RecordNumber number, std::size_t length) {
            // Records count from 1 and have a fixed length, so record 3 starts after two lengths.
            return files.at(file).substr(static_cast<std::size_t>(number - 1) * length, length);
        };
        std::string bytes = record("IVTOP.RND", damaged, sizeof(DocumentHeader));
        for (const auto& line : sound_lines) bytes += record("IVBODY.RND", line.record, sizeof(DocumentLine));
        return bytes;
    };
    // Taken after the damage: the run must leave the damaged bytes as they are, and not repair or
    // rewrite them.
    const std::string before = records_of_order();

    Step passed_over = {
        "Press <space>", " ", [&] {
            EXPECT_EQ(trim(row(24)) + " " + trim(row(25)),
                      "Order 1002 passed over: " + GetParam().reason + " Press <space> to continue.");
            // Damage has to be found before an invoice number is taken, or the passed-over order
            // would leave a gap. The numbers 5001 and 5002 of its neighbours show the same.
            EXPECT_EQ(text_at({20, 66}, 6), "      ");
        }};
    EXPECT_EQ(run_from_menu(whole_batch() + Script{passed_over, total_of(2, 1)}), "MENU");
    EXPECT_THAT(numbers(), ElementsAre("5001", "", "5002"));
    EXPECT_EQ(records_of_order(), before) << "the damaged order is as it was";
    EXPECT_EQ(company.receivables("BAKER").size(), 0U);
    EXPECT_EQ(company.receivables("ACME").size(), 2U);

    // Once mended, the order is open, its goods committed, and the books hold the other two alone.
    company.updating({ivtop, ivbody}, [&] {
        ivtop.write_as(damaged, sound_header);
        for (const auto& [record, line] : sound_lines) ivbody.write_as(record, line);
    });
    // The order is still open, so its four nuts remain committed.
    EXPECT_EQ(company.item("NUT").committed_qty, 4);
    expect_sound_books(company);
}

INSTANTIATE_TEST_SUITE_P(
    Damages, DamagedBatch,
    testing::Values(
        OwnDamage{"AnExtensionBeyondItsField",
                  "IVBODY.RND is damaged: the extension of record 3 is beyond what the field can hold.",
                  [](Company& company, RecordNumber document) {
                      damage_line(company, document, [](DocumentLine& line) { line.extension = 1e15; });
                  }},
        OwnDamage{
            "APriceThatIsNotANumber", "IVBODY.RND is damaged: the unit price of record 3 is not a number.",
            [](Company& company, RecordNumber document) {
                damage_line(company, document, [](DocumentLine& line) { line.unit_price = not_a_number(); });
            }},
        OwnDamage{"ADiscountThatIsNotANumber",
                  "IVTOP.RND is damaged: the discount amount of record 3 is not a number.",
                  [](Company& company, RecordNumber document) {
                      damage(company, IVTOP(company.station()), document,
                             std::function<void(DocumentHeader&)>(
                                 [](DocumentHeader& header) { header.discount_amount = not_a_number(); }));
                  }},
        OwnDamage{"LinesThatLoop", "IVBODY.RND is damaged: a chain loops.",
                  [](Company& company, RecordNumber document) {
                      const RecordNumber first = company.document(document).first_line_record;
                      // The first line links to itself, so a reader that did not watch for repeats
                      // would never reach the end.
                      damage_line(company, document,
                                  [&](DocumentLine& line) { line.next_line_record = first; });
                  }},
        OwnDamage{"ALineOutsideTheFile",
                  "IVBODY.RND is damaged: a link leads to record 999, which it does not hold.",
                  [](Company& company, RecordNumber document) {
                      damage_line(company, document, [](DocumentLine& line) { line.next_line_record = 999; });
                  }}),
    [](const testing::TestParamInfo<OwnDamage>& info) { return info.param.name; });

/// Damage in a record that one document of the batch alone needs, its customer or an item of its lines.
struct NeededDamage {
    // The field as the message names it; the expected reason is put together from this, the file
    // and the record number.
    std::string name;
    std::string file;
    // Needed to cut the record out of the bytes of its file.
    std::size_t record_length = 0;
    // Finds the record, or for a year's sales creates it and links it to its owner. It therefore
    // has to run before the damage is done.
    std::function<RecordNumber(Company&)> record;
    /// Puts a number that is not one into the field, or a sound one back.
    std::function<void(Company&, RecordNumber, bool damaged)> done;
};

void PrintTo(const NeededDamage& damage, std::ostream* out) {
    *out << damage.name;
}

struct DamageOneDocumentNeeds : BatchPosting, testing::WithParamInterface<NeededDamage> {};

TEST_P(DamageOneDocumentNeeds, PassesOverThatDocumentAndPostsTheOthers) {
    company.order("ACME", ten_bolts);
    const RecordNumber needing = company.order("BAKER", {{.item = "NUT", .ordered = 4}});
    company.order("DEPOT", ten_bolts);
    const NeededDamage& damage = GetParam();
    // Called once: for the sales files a second call would add another record.
    const RecordNumber record = damage.record(company);
    damage.done(company, record, true);
    const auto stored = [&](const std::string& file, RecordNumber number, std::size_t length) {
        return company.snapshot().at(file).substr(static_cast<std::size_t>(number - 1) * length, length);
    };
    const auto records_needed = [&] {
        return stored(damage.file + ".RND", record, damage.record_length) +
               stored("IVTOP.RND", needing, sizeof(DocumentHeader));
    };
    // Both the damaged record and the header of the order that needs it must come through the run
    // unchanged.
    const std::string before = records_needed();

    const std::string reason = damage.file + ".RND is damaged: the " + damage.name + " of record " +
                               std::to_string(record) + " is not a number.";
    const Step passed_over = {"Press <space>", " ", [&] {
                                  EXPECT_EQ(
                                      trim(row(24)) + " " + trim(row(25)),
                                      "Order 1002 passed over: " + reason + " Press <space> to continue.");
                              }};
    EXPECT_EQ(run_from_menu(whole_batch() + Script{passed_over, total_of(2, 1)}), "MENU");
    EXPECT_THAT(numbers(), ElementsAre("5001", "", "5002"));
    EXPECT_EQ(records_needed(), before);
    EXPECT_EQ(company.receivables("BAKER").size(), 0U);

    damage.done(company, record, false);
    // With the field put right, the order still holds its four nuts and the books agree.
    EXPECT_EQ(company.item("NUT").committed_qty, 4);
    expect_sound_books(company);
}

// GoogleTest allows no blanks in the name of a case, and the field names have them, so the name
// goes by file. A case for a further file needs an entry here, as at throws for one that is
// missing.
std::string case_name(const testing::TestParamInfo<NeededDamage>& info) {
    const std::map<std::string, std::string> names = {{"INVENTOR", "AnItemOfItsLines"},
                                                      {"ARCUSTS", "ItsCustomer"},
                                                      {"ARSALE96", "ItsCustomersSalesOfTheYear"},
                                                      {"INSALE96", "TheSalesOfTheYearOfAnItemOfItsLines"}};
    return names.at(info.param.file);
}

INSTANTIATE_TEST_SUITE_P(
    Damages, DamageOneDocumentNeeds,
    testing::Values(
        NeededDamage{"committed quantity", "INVENTOR", sizeof(Item),
                     [](const Company& company) { return company.item_record("NUT"); },
                     [](Company& company, RecordNumber record, bool damaged) {
                         damage(company, INVENTOR(company.station()), record,
                                std::function<void(Item&)>([&](Item& item) {
                                    item.committed_qty =
                                        damaged ? std::bit_cast<Single>(
                                                      std::array<unsigned char, 4>{0xFF, 0xFF, 0xFF, 0xFF})
                                                : Single(4);
                                }));
                     }},
        NeededDamage{"balance", "ARCUSTS", sizeof(Customer),
                     [](const Company& company) { return company.customer_record("BAKER"); },
                     [](Company& company, RecordNumber record, bool damaged) {
                         damage(company, ARCUSTS(company.station()), record,
                                std::function<void(Customer&)>([&](Customer& customer) {
                                    // BAKER has no posted documents at this point, so zero is the
                                    // sound balance.
                                    customer.balance = damaged ? not_a_number() : Double(0);
                                }));
                     }},
        NeededDamage{"sales of month 3", "ARSALE96", sizeof(CustomerSales),
                     [](Company& company) {
                         const RecordNumber record =
                             company.add(ARSALE(company.station(), "96"),
                                         {.customer_code = "BAKER",
                                          .bill_to_code = company.customer("BAKER").bill_to_code});
                         // Without this link the customer would not lead to the new record, and
                         // the posting would not meet the damage.
                         company.change_customer(
                             "BAKER", [&](Customer& customer) { customer.sales_history_year[0] = record; });
                         return record;
                     },
                     [](Company& company, RecordNumber record, bool damaged) {
                         damage(company, ARSALE(company.station(), "96"), record,
                                std::function<void(CustomerSales&)>([&](CustomerSales& sales) {
                                    sales.month(3).sales_amount = damaged ? not_a_number() : Double(0);
                                }));
                     }},
        NeededDamage{"cost of month 3", "INSALE96", sizeof(ItemSales),
                     [](Company& company) {
                         const RecordNumber record =
                             company.add(INSALE(company.station(), "96"),
                                         {.item_code = "NUT", .location = company.item("NUT").location});
                         // Links the year's record to the item, so that posting the nuts has to
                         // read it.
                         company.change_item("NUT", [&](Item& item) { item.sales_record_year[0] = record; });
                         return record;
                     },
                     [](Company& company, RecordNumber record, bool damaged) {
                         damage(company, INSALE(company.station(), "96"), record,
                                std::function<void(ItemSales&)>([&](ItemSales& sales) {
                                    sales.cost_month(3) = damaged ? not_a_number() : Double(0);
                                }));
                     }}),
    case_name);

TEST_F(BatchPosting, DamageThatEveryDocumentSharesEndsTheRun) {
    company.order("ACME", ten_bolts);
    company.order("BAKER", ten_bolts);
    // Each document takes its number from this series, so passing one over would not help: the
    // next would fail in the same way.
    company.change(ARINVNUM(station), 2, [](InvoiceSeries& series) { series.next_invoice_number = -10'000; });
    const auto before = company.snapshot();
    try {
        run_from_menu(whole_batch());
        ADD_FAILURE() << "the run went on";
    } catch (const Fault& fault) {
        EXPECT_EQ(fault.code, ErrorCode::damaged_file);
        // A DamagedDocument is what lets the batch pass one order over and go on. This fault must
        // not be one, so that it leaves the run.
        EXPECT_EQ(dynamic_cast<const DamagedDocument*>(&fault), nullptr);
    }
    // The run ended before it had written anything, so both orders can still be posted once the
    // series is mended.
    EXPECT_EQ(company.snapshot(), before);
}

}  // namespace
}  // namespace torvanek::posting
