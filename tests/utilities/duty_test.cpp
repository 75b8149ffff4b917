/*
 * Tests the duty rebates menu with scripted answers on a small company. A test usually makes
 * invoices first, has creation collect their lines into the file of a month, and only then
 * corrects or lists that file, as both work on what creation wrote. Results are read back from the
 * rebate file or from the print jobs. Each act is a complete run of the program, from its menu
 * back to MENU.
 */
#include "platform/number_text.h"
#include "records/statistics/duty_rebate.h"
#include "records/tables.h"
#include "tests/support/company_test.h"
#include "tests/support/lay_out.h"
#include "utilities/duty/duty_menu.h"

namespace torvanek::utilities {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Creation looks for these two letters at positions 29 and 30 of ship_via. The first test shows
// that an invoice with "Truck ND" is left out.
const std::string without_duty = blanks(28) + "ND";

struct DutyRebates : CompanyTest {
    // The two items differ in origin, which decides the listing they go to, and in supplier: SAW
    // has none and is listed with N/A.
    DutyRebates() {
        add_item("PUMP", "I", "ZETA");
        add_item("SAW", "D", "");
    }

    void add_item(const std::string& code, const char* origin, const char* supplier) {
        Item item = {
            .item_code = code, .bin_location = origin, .supplier_code = supplier, .federal_tax_amount = 2};
        // Half a cent shows where the rounding is done. The rate becomes 12.35 before it is
        // multiplied, so three pieces give 37.05 and not 37.035.
        item.levels[3].price = 12.345;
        company.add_item(item);
    }

    // With the defaults an invoice falls in March and has the carrier entry that creation looks
    // for, so a test names only what should differ.
    void invoice(const std::string& customer, const std::vector<NewLine>& lines, const char* date = "960315",
                 const std::string& carrier = without_duty) {
        company.invoice(customer, lines, [&](DocumentHeader& header) {
            header.invoice_date = date;
            header.ship_via = carrier;
            header.po_number = "PO-7";
        });
    }

    void act(const std::string& action, const Script& script) {
        const std::string menu = "Duty Rebates Menu";
        EXPECT_EQ(run("OEDU", OEDU, Script{{menu, action}} + script + Script{{menu, "4"}}), "MENU");
    }

    void create() { act("1", {{"between the dates 96.03.01 - 96.03.31.", "\r\r"}, {"Are you sure", "Y"}}); }

    std::vector<std::string> rebates(int period = 3) {
        std::vector<std::string> texts;
        for (const DutyRebate& rebate : read_table(IVDUTY(station, period))) {
            // An empty serial number leaves two blanks in a row, as in "BAKER SAW  3 37.05 6",
            // since number_text puts one ahead of a positive number.
            texts.push_back(rebate.customer_code.trimmed() + " " + rebate.item_code.trimmed() + " " +
                            rebate.serial_number.trimmed() + number_text(rebate.quantity.value()) +
                            number_text(rebate.duty_amount.value()) +
                            number_text(rebate.federal_tax_amount.value()));
        }
        return texts;
    }

    static Step select(char kind) { return {"starting date", enter(6) + kind + "Y"}; }
    const Step ready = {"Press <space> to continue.", " "};
};

TEST_F(DutyRebates, CreationCollectsDutiableLinesByCustomerWithTheirSerialNumbers) {
    // BAKER is invoiced first but expected last, which shows the sorting by customer. The date is
    // the last day of March, and BOLT adds no rebate.
    invoice("BAKER", {{.item = "SAW", .ordered = 3}, {.item = "BOLT", .ordered = 1}}, "960331");
    // Four pumps give four records. A1 and A2 share a comment and A3 follows an extra blank, but
    // "Fragile" ends the run of serial numbers, so A4 is not read and the fourth pump gets N/A.
    invoice("ACME", {{.item = "PUMP", .ordered = 4},
                     {.description = "S/N A1,A2"},
                     {.description = "S/N  A3"},
                     {.description = "Fragile"},
                     {.description = "S/N A4"}});
    invoice("ACME", {{.item = "SAW", .ordered = 1}}, "960401");
    invoice("ACME", {{.item = "SAW", .ordered = 1}}, "960315", "Truck ND");
    // Item and carrier would qualify, but this is an order that was never invoiced, and no rebate
    // comes of it.
    company.order("ACME", {{.item = "SAW", .ordered = 1}},
                  [](auto& header) { header.ship_via = without_duty; });

    // The end date is refused while it lies before the start. The accepted dates touch March and
    // April, and each month is collected whole: the invoice of March 15 is in, although the typed
    // start is March 20.
    act("1", {{"between the dates", "\t960320\r\t960319"},
              {"Must be later or same as starting date.", " \t960401"},
              {"Are you sure", "Y"}});
    EXPECT_THAT(rebates(),
                ElementsAre("ACME PUMP A1 1 12.35 0", "ACME PUMP A2 1 12.35 0", "ACME PUMP A3 1 12.35 0",
                            "ACME PUMP N/A 1 12.35 0", "BAKER SAW  3 37.05 6"));
    EXPECT_THAT(rebates(4), ElementsAre("ACME SAW  1 12.35 2"));
}

TEST_F(DutyRebates, ACreationThatDoesNotFinishLeavesTheOldFile) {
    invoice("ACME", {{.item = "SAW", .ordered = 3}});
    create();
    const std::string old_file = folder.read("IVDUTY03.RND");
    // The serial number makes creation write a record for each piece instead of one for the line,
    // and 40000 are more than the file takes.
    invoice("BAKER", {{.item = "SAW", .ordered = 40000}, {.description = "S/N 1"}});
    act("1", {{"between the dates", "\r\r"}, {"Are you sure", "Y"}, {"File IVDUTY03.RND is full.", " "}});
    EXPECT_EQ(folder.read("IVDUTY03.RND"), old_file);
}

TEST_F(DutyRebates, AYesTypedBeforeTheQuestionIsShownWritesNothingOver) {
    invoice("ACME", {{.item = "SAW", .ordered = 3}});
    create();
    const std::string old_file = folder.read("IVDUTY03.RND");
    invoice("BAKER", {{.item = "SAW", .ordered = 1}});
    // The Y typed along with the dates comes before the question is drawn and is dropped, so N is
    // the answer that counts.
    act("1", {{"between the dates", "\r\rY"}, {"Are you sure", "N"}});
    EXPECT_EQ(folder.read("IVDUTY03.RND"), old_file);
    // The same creation, once confirmed, does change the file. The equality above therefore was
    // not for want of anything new to write.
    create();
    EXPECT_NE(folder.read("IVDUTY03.RND"), old_file);
}

TEST_F(DutyRebates, ALinkBeyondTheDocumentsEndsTheChainAndALoopIsDamage) {
    invoice("ACME", {{.item = "SAW", .ordered = 3}});
    company.change_document(2, [](DocumentHeader& header) { header.next_order_record = 9; });
    create();
    EXPECT_EQ(rebates().size(), 1U);

    // The document now follows itself. Creation has to end with a Fault instead of going round
    // without end, and the rebate written earlier has to survive.
    company.change_document(2, [](DocumentHeader& header) { header.next_order_record = 2; });
    EXPECT_THROW(run("OEDU", OEDU, {{"Duty Rebates Menu", "1\r\r"}, {"Are you sure", "Y"}}), Fault);
    EXPECT_EQ(rebates().size(), 1U);
}

TEST_F(DutyRebates, CorrectionChangesOnlyWhatIsConfirmed) {
    act("2", {{"Duty rebates file is empty.", " "}});
    // One serial number splits the line into 18 records, A1 and 17 times N/A, which is enough for
    // a second page.
    invoice("ACME", {{.item = "PUMP", .ordered = 18}, {.description = "S/N A1"}});
    create();
    const auto before = rebates();
    // The supplier is typed in small letters and still finds the records of ZETA.
    const Step selection = {"Enter supplier code:", "\rzeta\r\r5001\rY"};
    act("2", {{selection.sees, "ZETA\r\r9\rY"}, {"No record found with these selections.", " "}});
    act("2", {selection, {"Page  2", "\r\tX\r\r\r{esc}N"}, {"work on the same invoice", "N"}});
    EXPECT_EQ(rebates(), before);

    // The -3 is replaced by 4 on a second pass through the fields. The duty is kept as typed and
    // not worked out again from the quantity of 2.5.
    act("2", {selection,
              {"Page  2", "\tOTHER\r\tB9\r\t2.5\r\t-3\r"},
              {"2.50", "\r\r\r\t4\r{esc}NY"},
              {"Page  1", "{esc}Y"}});
    EXPECT_EQ(rebates().back(), "ACME PUMP B9 2.5 4 0");
    EXPECT_EQ(rebates().front(), before.front());
}

TEST_F(DutyRebates, TheListingHasAPageAndATotalForEachOrigin) {
    invoice("DEPOT", {{.item = "SAW", .ordered = 2.5}, {.item = "PUMP", .ordered = 3}});
    create();
    company.add(IVDUTY(station, 3), {.supplier_code = "ALFA",
                                     .invoice_number = "5009",
                                     .invoice_date = "960302",
                                     .item_code = "GONE",
                                     .quantity = 1,
                                     .duty_amount = 5});
    // The D listing comes first, as jobs[0]. Its total is 5.00 for the added record and 30.88 for
    // the saws, 2.5 times 12.35, which makes 35.88. The three pumps make 37.05 in the second job.
    act("3", {select('B'), ready});

    ASSERT_EQ(ports.jobs.size(), 2U);
    const auto page = lay_out(ports.jobs[0].bytes);
    ASSERT_EQ(page.size(), 66U);
    EXPECT_EQ(page[0], "Test Company" + blanks(112) + "Page   1");
    EXPECT_EQ(page[1], blanks(35) + letter_spaced("Duty Rebates Listing (Domestic)"));
    EXPECT_EQ(page[2], "96.03.15" + blanks(29) + letter_spaced("March 1, 1996 - March 31, 1996"));
    EXPECT_EQ(page[8],
              "  5009  ALFA" + blanks(66) + "96.03.02  GONE        D                  1        5.00");
    EXPECT_EQ(page[9], "  5001  N/A     01  01  DEPOT   Acme Hardware" + blanks(24) +
                           "PO-7     96.03.15  SAW         D               2.50       30.88");
    EXPECT_EQ(page[10], blanks(124) + "--------");
    EXPECT_EQ(page[11], blanks(122) + "$    35.88");
    EXPECT_THAT(ports.jobs[1].bytes, HasSubstr("$    37.05"));
}

TEST_F(DutyRebates, ALongListingTurnsThePageAndEscStopsIt) {
    // The detail lines take indexes 8 to 60, which is 53 rebates. The last one therefore goes to
    // index 74 on the second page, with the dashes at 75 and the total of 54 times 12.35 at 76.
    invoice("ACME", {{.item = "PUMP", .ordered = 54}, {.description = "S/N A1"}});
    create();
    act("3", {select('I'), ready});
    const auto lines = lay_out(ports.printed());
    EXPECT_THAT(lines.at(60), HasSubstr("PUMP"));
    EXPECT_THAT(lines.at(66), HasSubstr("Page   2"));
    EXPECT_THAT(lines.at(76), HasSubstr("$   666.90"));

    // Esc arrives while the report is being printed. The notice stands where the first detail line
    // would, and the page is still filled up to 66 lines.
    act("3", {select('I'), ready, {.sees = "halt printing", .types = "{esc}", .while_busy = true}});
    const auto cancelled = lay_out(ports.jobs.back().bytes);
    EXPECT_EQ(cancelled.at(8), blanks(56) + "- Report Printing Cancelled -");
    EXPECT_EQ(cancelled.size(), 66U);
}

TEST_F(DutyRebates, BothListingsCanGoToAFileThatTheUserNames) {
    invoice("ACME", {{.item = "PUMP", .ordered = 3}});
    create();
    // A value unlike any default, so that the last check can tell whether the printer settings
    // were put back after printing to a file.
    shared.printer_condensed_on = "narrow";
    act("3",
        {select('B'), {ready.sees, "{f9}"}, {"Print to Screen", "OY"}, {"File name", "duty.txt\r"}, ready});
    const std::string report = folder.read("duty.txt");
    EXPECT_THAT(report, HasSubstr("$    37.05"));
    // The first end-of-file mark is the third byte from the end, so none was written between the
    // two listings.
    EXPECT_EQ(report.find('\032'), report.size() - 3);
    EXPECT_TRUE(ports.jobs.empty());
    EXPECT_FALSE(shared.print_to_screen);
    EXPECT_GT(shared.printer_type, 0);
    EXPECT_EQ(shared.printer_condensed_on, "narrow");
}

}  // namespace
}  // namespace torvanek::utilities
