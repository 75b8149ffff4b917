/*
 * Runs the line entry program OELN from scripts of prompts and keys, then checks the next program,
 * the stored lines, the order's totals and the stock. Most scripts are put together from the
 * fixture's `line`, `finish` and `save`, and `enter_lines` hands over the member `order` before
 * each run. Tests that must alter `shared` after the hand-over call `hand_over` and `run`
 * themselves. Two kinds of trouble are staged as well: another station that changes the order
 * while the clerk is at the last question, and a disk that dies part way through a save.
 */
#include "tests/order_lines/line_entry_test.h"

#include <array>
#include <bit>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "records/customers/customer_type.h"
#include "records/customers/sales_rep.h"
#include "records/prices/price_break.h"
#include "records/statistics/customer_sales.h"

namespace torvanek::order_lines {
namespace {

struct LineEntry : LineEntryTest {};

// Maps file names to their bytes. Empty files are left out, so a file that was created but never
// filled compares equal to one that does not exist.
std::map<std::string, std::string> data_files(const std::filesystem::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& file : std::filesystem::directory_iterator(folder)) {
        if (file.path().extension() != ".RND" || file.file_size() == 0) continue;
        std::ostringstream bytes;
        bytes << std::ifstream(file.path(), std::ios::binary).rdbuf();
        files[file.path().filename()] = bytes.str();
    }
    return files;
}

// Repeats one save on fresh copies of the books, letting the disk die after 0, 1, 2 and so on
// changes, until a run finishes before its limit. After recovery the data files must equal either
// those from before the save or those of the complete save.
TEST_F(LineEntry, ASaveKilledAtAnyChangeIsWholeOrNotThereAndABackupTakenThenStartsTheSame) {
    company.hand_over(order);
    station.files.empty_log();
    const auto open = company.snapshot();
    std::optional<std::map<std::string, std::string>> saved;
    int left_open = 0, completed = 0;
    bool killed = true;
    // The first run is not killed, and shows what the save writes.
    for (int changes = -1; killed; ++changes) {
        SCOPED_TRACE(changes);
        const TemporaryFolder books, backup;
        // Each round starts from the untouched folder, so the rounds do not build on one another.
        std::filesystem::copy(folder.path(), books.path());
        {
            // The inner block destroys this station before the folder is copied and opened again,
            // as it would be after a crash.
            TestStation clerk(books.path());
            clerk.shared = shared;
            clerk.shared.data_directory = books.path();
            clerk.terminal.play(line("BOLT", "10") + save);
            if (changes >= 0) clerk.disk.die_after(changes);
            try {
                std::ignore = run_program(clerk.station, "OELN", OELN);
            } catch (const Fault& fault) {
                // A fault is accepted only when the simulated disk failure caused it.
                EXPECT_TRUE(clerk.disk.failure_reached()) << fault.what();
            }
            killed = changes < 0 || clerk.disk.failure_reached();
        }
        // The copy is made before recovery, so the backup holds the books just as the kill left
        // them and must recover by itself.
        const std::string command = "cp -a " + books.path().string() + "/. " + backup.path().string();
        ASSERT_EQ(std::system(command.c_str()), 0) << command;
        TestStation restarted(books.path()), restored(backup.path());
        restarted.station.files.recover();
        restored.station.files.recover();

        const auto files = data_files(books.path());
        // The first round was not killed, so its files are the measure for all later ones.
        if (!saved) saved = files;
        ASSERT_TRUE(files == open || files == *saved);
        ++(files == open ? left_open : completed);
        EXPECT_TRUE(data_files(backup.path()) == files);
        EXPECT_THAT(audit(restored.station), testing::IsEmpty());
    }
    // If the save changed nothing, the either-or check above would prove nothing.
    ASSERT_FALSE(*saved == open);
    EXPECT_GT(left_open, 0);
    EXPECT_GT(completed, 1);
}

TEST_F(LineEntry, SavesStockNonStockAndCommentLinesWithTheirTotals) {
    // Of 120 bolts ordered 100 are in stock, which leaves 20 on back order. The quantity 0 and the
    // discount 100.01 are refused, and the next number goes into the same field. The non-stock
    // line costs 13 against a price of 12.345, which brings up the cost warning.
    const Script script = {{"Order   1001", "BOLT\r"},
                           {"Carriage bolt", "\r0\r120\r"},
                           {"100***", "\r"},
                           {"Price from inventory base price.", "\r100.01\r10\r"},
                           {"", "NON\r"},
                           {"Non stock", "Crating\r2\r\r12.345\r\r"},
                           {"What is the unit cost?", "13\r"},
                           {"Selling at or below cost.", " \r"},
                           {"Comment line", "Handle with care\r"}};
    // 900 + 24.69, with 7% and 8% on it.
    EXPECT_EQ(
        enter_lines(
            script + row_reads(5, "   120\xB3   100\xB3    10.00\xB3 10.00\xB3    900.00") +
            finish("2", [&] { EXPECT_THAT(row(20), testing::EndsWith("Total               1063.40")); })),
        "OEHD");

    const auto lines = company.lines(order);
    ASSERT_EQ(lines.size(), 3U);
    EXPECT_EQ(lines[0].extension, 900);
    EXPECT_EQ(lines[0].unit_of_measure, "EA");
    EXPECT_EQ(lines[0].commission_percent, 5);
    EXPECT_EQ(lines[1].unit_cost, 13);
    EXPECT_EQ(lines[1].tax2_base, 24.69F);
    EXPECT_EQ(lines[2].description, "Handle with care");
    // The order keeps the tax unrounded: 7% of 924.69 is 64.7283. The footer adds rounded taxes,
    // 924.69 + 64.73 + 73.98 = 1063.40, where the unrounded ones would give 1063.39.
    EXPECT_EQ(company.document(order).lines_tax2_gross, 64.7283);
    // 5% of 924.69 is 46.2345, stored as 46.23.
    EXPECT_EQ(company.document(order).commission_total, 46.23F);
    EXPECT_EQ(company.item("BOLT").backordered_qty, 20);
    expect_sound_books(company);
}

TEST_F(LineEntry, EachOptionLeadsToItsProgram) {
    order = company.order("ACME", {{.item = "NUT", .ordered = 1}});
    // Each row holds the option, the program that follows and the caller left in `shared`. Options
    // 3 and 4 both lead to OESL, and `confirmation_request` tells them apart.
    const std::array<std::string, 3> cases[] = {
        {"1", "OEDP", "OEHD"}, {"{esc}", "OEHD", "OELN"}, {"4", "OESL", "OEHD"}, {"\r", "OEPS", "OEHD"},
        {"6", "OEPB", "OELN"}, {"7", "OEHD", "OELN"},     {"3", "OESL", "OEHD"}};
    for (const auto& [option, next, caller] : cases) {
        EXPECT_EQ(enter_lines(finish(option)), next);
        EXPECT_EQ(shared.calling_program, caller);
        EXPECT_EQ(shared.confirmation_request, option == "3");
    }
    expect_sound_books(company);
}

TEST_F(LineEntry, TheHeadingShowsTheWholeShipToName) {
    const std::string name = "Acme Hardware and Marine Supply Ltd";
    company.change_document(order, [&](DocumentHeader& header) { header.ship_to_name = name; });
    // The order has no lines, so leaving the empty grid also deletes it.
    enter_lines(
        {{"", "{esc}", [&] { EXPECT_THAT(row(1), testing::HasSubstr(name)); }}, {"Deleted Order.", " "}});
}

TEST_F(LineEntry, PagesOverlapAndAChangedOrderReusesItsRecords) {
    std::vector<NewLine> lines;
    for (int i = 1; i <= 12; ++i) lines.push_back({.item = "NUT", .ordered = static_cast<float>(i)});
    order = company.order("ACME", lines);
    enter_lines(row_reads(5, "    12\xB3    12") +
                Script{{"Page  2", "{up}"}, {"Page  1", "{home}{down}" + std::string("{f6}{f6}{f6}{f5}")}} +
                line("BOLT", "7") + Script{{"", "NOSUCH"}} + save);
    const Lines saved = company.open_lines("ACME");
    ASSERT_EQ(saved.size(), 10U);
    EXPECT_EQ(Lines(saved.begin(), saved.begin() + 3), (Lines{{"NUT", 1, 1}, {"BOLT", 7, 7}, {"NUT", 5, 5}}));
    // Ten lines remain, but the file still has the order's twelve records. The next save has 13
    // lines, fills those twelve and adds one.
    EXPECT_EQ(IVBODY(station).count(), 12);

    enter_lines(line("BOLT", "1") + line("BOLT", "2") + line("BOLT", "3") + save);
    EXPECT_EQ(IVBODY(station).count(), 13);
    expect_sound_books(company);
}

TEST_F(LineEntry, CancellingWritesNothingButDeletesAnOrderThatNeverHadLines) {
    enter_lines(line("BOLT", "1") + finish("7") + Script{{"Deleted Order.", " "}});
    EXPECT_TRUE(company.document(order).is_deleted());

    order = company.order("ACME", {{.item = "NUT", .ordered = 1}});
    // One snapshot covers the three runs that follow: an added line that is cancelled, the only
    // line deleted before Esc, and a negative total.
    const auto before = company.snapshot();
    enter_lines(line("BOLT", "1") + finish("7"));
    enter_lines({{"", "{up}{f6}{esc}"}});
    // The nut at 2.50 and the refund of -9 come to -6.50 before tax, so the grid cannot be left
    // until a line is deleted.
    enter_lines(
        Script{{"", "NON\rRefund\r1\r\r-9\r\r\r {esc}"}, {"Negative amount, press <space>.", " {down}{f6}"}} +
        finish("7"));
    EXPECT_EQ(company.snapshot(), before);
}

TEST_F(LineEntry, ACreditNoteIsPricedByWhatIsCreditedAndCommitsNothing) {
    order = company.credit_note("ACME", {});
    // Five are credited and 6 returned is refused, then 2 is accepted. The amount follows the
    // credit, 5 x 10.00 = 50, and not the 2 that come back.
    const Script script = {{"Credit Note", "BOLT\r\r5\r\t6\r"},
                           {"Cannot return more than credit.", "\t2\r\r\r"}};
    EXPECT_EQ(enter_lines(script + finish("\r")), "OEPS");
    EXPECT_EQ(company.open_lines("ACME"), (Lines{{"BOLT", 5, 2}}));
    EXPECT_EQ(company.lines(order).at(0).extension, 50);
    expect_sound_books(company);
}

TEST_F(LineEntry, AConversionItemIsCommittedInStockUnits) {
    company.change_item("NUT", [](Item& nut) {
        nut.conversion_flag = "Y";
        nut.conversion_factor = 12;
    });
    // The first line ships 1 of 2 at the offered multiplier of 12. On the second the price
    // multiplier is cleared, so a total multiplier is asked for and 40 is given.
    enter_lines(Script{{"", "NUT\r\r2\r\t1\r"},
                       {"What is the price multiplier? 12", "\r\r\rNUT\r\r3\r\r\t\r"},
                       {"What is the total multiplier?", "40\r\r\r"}} +
                save);
    // 1 x 12 from the first line and 40 from the second make 52. The unshipped one of the first
    // line is back-ordered as 12 units, and the second is billed as 40 x 2.50 = 100.
    EXPECT_EQ(company.item("NUT").committed_qty, 52);
    EXPECT_EQ(company.item("NUT").backordered_qty, 12);
    EXPECT_EQ(company.lines(order).at(1).extension, 100);
}

TEST_F(LineEntry, ALineThatMultipliersTakeBeyondWhatAnInvoiceHoldsIsEnteredAgain) {
    // Too much at its price, and then too much at its cost, which a tax on the cost is charged on.
    for (const auto& [price, cost] : {std::pair{2.5, 1.0}, {0.01, 5.0}}) {
        company.change_item("NUT", [&](Item& nut) {
            nut.conversion_flag = "Y";
            nut.list_price = price;
            nut.layer_a_cost = cost;
        });
        order = company.order("ACME", {});
        // After the refusal both quantities are typed again as 1, while the multiplier 9999999 is
        // still offered and accepted with Enter.
        enter_lines(Script{{"", "NUT\r\r999999\r\t999999\r"},
                           {"What is the price multiplier?", "\t9999999\r\r\r"},
                           {"The line comes to more than an invoice can hold.", " \t1\r\t1\r"},
                           {"What is the price multiplier? 9999999", "\r\r\r"}} +
                    save);
        const DocumentLine nuts = company.lines(order).at(0);
        EXPECT_EQ(nuts.shipped_qty, 1) << price;
        EXPECT_EQ(nuts.conversion_factor, 9'999'999);
    }
    // Both rounds add to the same item, 9,999,999 units each.
    EXPECT_EQ(company.item("NUT").committed_qty, 2 * 9'999'999);
}

TEST_F(LineEntry, TheDiscountAndTheChargesCountTowardsTheCreditLimit) {
    order = company.order("BAKER", {{.item = "BOLT", .ordered = 90}});
    // 1035 less 10%, and 60 with its taxes.
    enter_lines({{"", "{esc}Y"},
                 {"Overall discount %:", "101\r10\r"},
                 {"Acct #", "410100\r60\r\r\r{esc}Y"},
                 {"Exceeded credit limit.", " "},
                 {"1000.50", "2"}});
    const DocumentHeader header = company.document(order);
    EXPECT_EQ(header.discount_percent, 10);
    EXPECT_EQ(header.charge_lines[0].charge_amount, 60);
    EXPECT_EQ(header.charges_tax1, 4.8);
    EXPECT_EQ(header.charges_tax2, 4.2);
    expect_sound_books(company);

    company.hand_over(order);
    // Cleared after the hand-over, hence the direct `run`. The charge already on the order must
    // outlast a save made without a bill-to record.
    shared.billto_record = 0;
    run("OELN", OELN, line("BOLT", "10") + save);
    EXPECT_EQ(company.document(order).charge_lines[0].charge_amount, 60);
}

TEST_F(LineEntry, TheDiscountAmountTakesOffNoMoreThanTheLines) {
    // The message quotes the subtotal, so this step fits only an order of ten bolts at 10.00. It
    // is met for -50, for 100.01 and for the stored 4100.
    const Step refused = {"Discount amount must be 0 to the subtotal, 100.00.", " "};
    // 100.00 of bolts less 20.00, with 7% and 8% on the rest.
    enter_lines(line("BOLT", "10") +
                Script{{"", "{esc}Y"},
                       {"Overall discount %:", "\r-50\r"},
                       refused,
                       {"Overall discount amount:", "100.01\r"},
                       refused,
                       {"Overall discount amount:", "20\r"},
                       {"Acct #", "{esc}Y"},
                       {"Do you wish to", "2",
                        [&] { EXPECT_THAT(row(20), testing::EndsWith("Total                 92.00")); }}});
    EXPECT_EQ(company.document(order).discount_amount, 20);

    // An amount beyond the lines, agreed while nothing shipped or stored by an earlier build, is dropped, and
    // the lines are billed in full: the footer shows them so from the first.
    company.change_document(order, [](DocumentHeader& header) { header.discount_amount = 4100; });
    // 100.00 + 7.00 + 8.00, without a discount. It is checked both before the refusal is shown and
    // at the last question.
    const auto in_full = [&] { EXPECT_THAT(row(20), testing::EndsWith("Total                115.00")); };
    enter_lines({{"", "{esc}"},
                 {"Are the entries correct", "Y", in_full},
                 refused,
                 {"Overall discount %:", "{esc}"},
                 {"Do you wish to", "2", in_full}});
    EXPECT_EQ(company.document(order).discount_amount, 0);
    expect_sound_books(company);
}

TEST_F(LineEntry, ALevelOneUserGetsThePricesAndTheDiscountOfTheFiles) {
    // Ten bolts reach the special price of 9, and the 6000 of sales history exceeds the 5000 that
    // earns 3%.
    company.add(ARTYPE(station), {"Loyal", "6", 1, {{{5000, 3}}}, "0"});
    company.add(IVSPITEM(station), {"><", "BOLT", 10, 9});
    const RecordNumber history = company.add(ARSALE(station, "96"), {.period_totals = {{{6000, 0}}}});
    company.change_customer("ACME", [&](Customer& acme) {
        acme.customer_type = 2;
        acme.sales_history_year[0] = history;
    });
    company.hand_over(order);
    // Set after the hand-over, hence the direct `run`. The script gives no keys for price, line
    // discount or overall discount, so 9 and 3 can come only from the files.
    shared.existing_order = false;
    shared.user_level = "1";
    run("OELN", OELN, {{"", "BOLT\r\r10\r\r{esc}Y"}, {"Acct #", "{esc}Y2"}});
    EXPECT_EQ(company.lines(order).at(0).unit_price, 9);
    EXPECT_EQ(company.document(order).discount_percent, 3);
}

TEST_F(LineEntry, OnlyAnOpenPerUnitJobOfTheCustomerIsTaken) {
    // J1 belongs to another customer, J2 has status C and J3 is billed on basis T. Each brings up
    // its own message and the question is asked again, until J4 is accepted.
    company.add_job({.job_code = "J1", .customer_code = "BAKER", .customer_name = "Baker Brothers"});
    company.add_job({.job_code = "J2", .customer_code = "ACME", .job_status = "C"});
    company.add_job({.job_code = "J3", .customer_code = "ACME", .billing_basis = "T"});
    company.add_job({.job_code = "J4", .customer_code = "ACME", .billing_basis = "U"});
    shared.job_costing = "Y";
    enter_lines(Script{{"Are you invoicing jobs", "Y"}} + line("BOLT", "1") +
                Script{{"Enter job code:", "J1\r"},
                       {"Job is for Baker Brothers", " \tJ2\r"},
                       {"This job is inactive.", " \tJ3\r"},
                       {"This is not a per unit job.", " \tJ4\r"}} +
                line("NUT", "1") + Script{{"Enter job code:", "J4{esc}"}, {"No job will be invoiced.", " "}} +
                save);
    // Esc at the job question leaves the second line without a job, although J4 had been typed.
    EXPECT_EQ(company.lines(order).at(0).job_code, "J4");
    EXPECT_EQ(company.lines(order).at(1).job_code, "");
}

TEST_F(LineEntry, SomeFirmsAreAskedMore) {
    company.change_item("BOLT", [](Item& bolt) { bolt.minimum_qty = 95; });
    company.add(ARTYPE(station), {"Trade", "2", 15, {}, "0"});
    // The questions depend on `company_name`, which stays set until the next call. Each call
    // starts a new order and returns its first line.
    const auto with_firm = [&](const std::string& name, const Script& script) {
        shared.company_name = name;
        order = company.order("ACME", {});
        enter_lines(script);
        return company.lines(order).at(0);
    };
    const Script bolt = line("BOLT", "1");
    // Six of the 100 bolts leave 94, below the minimum of 95. The later firms also go below it,
    // yet their scripts meet no such message.
    with_firm("PLUMF LTD", Script{{"", "BOLT\r\r6\r\r"}, {"Below minimum. Press <space>.", " \r\r"}} + save);
    // A commission of 99.5 is refused and 8 is taken in its place.
    EXPECT_EQ(
        with_firm("FENWORTHAL", bolt + Script{{"Enter commission %", "99.5\r8\r"}} + save).commission_percent,
        8);
    with_firm("MARDOSTINE", bolt + Script{{"What is the unit cost? 6", "\r"}} + save);
    const Script typed = {{"customer type for ship to code 'ACME  '? 1", "\t2\r"}};
    // The customer type is asked before the grid opens. Type 2, added above, brings its 15%
    // without a question about the overall discount.
    EXPECT_EQ(
        with_firm("KEX-1", typed + bolt + Script{{"", "{esc}Y"}, {"Acct #", "{esc}Y2"}}).discount_percent,
        15);
}

TEST_F(LineEntry, TheCommissionIsAskedForAboveTheDiscountLimit) {
    company.change(ARSALREP(station), 2, [](SalesRep& rep) { rep.discount_limit = 20; });
    // 25% is above the rep's limit of 20, so the commission is typed in: 2% of 7.50 is 0.15.
    enter_lines(Script{{"", "BOLT\r\r1\r\r\r25\r"}, {"Over 20.00%, enter commission %", "2\r"}} + save);
    EXPECT_EQ(company.document(order).commission_total, 0.15F);
}

TEST_F(LineEntry, AFirmThatCountsMethod7AsAPercentTakesItOfTheMargin) {
    // Ten bolts at 10.00 that cost 6.00, at the rep's 5%: 5% of the 40.00 of margin, or the 5 as an amount.
    company.change(ARSALREP(station), 2, [](SalesRep& rep) { rep.commission_method = "7"; });
    // Both rounds use the same rep record, so the firm's name alone makes the difference.
    for (const auto& [firm, commission] : {std::pair("QNH LTD", 2.0F), std::pair("Test Company", 5.0F)}) {
        shared.company_name = firm;
        order = company.order("ACME", {});
        enter_lines(line("BOLT", "10") + save);
        EXPECT_EQ(company.document(order).commission_total, commission) << firm;
    }
}

TEST_F(LineEntry, TheCommissionOutlastsASaveWithoutChangesAndALineThatEarnsNone) {
    // With the pattern set to the bolts' product line, the bolts earn 5% of 100.00 and the
    // non-stock line earns nothing.
    company.change(ARSALREP(station), 2,
                   [&](SalesRep& rep) { rep.product_line_pattern = company.item("BOLT").product_line; });
    enter_lines(line("BOLT", "10") + save);
    // A save without changes must neither clear the commission nor count it twice.
    enter_lines(save);
    EXPECT_EQ(company.document(order).commission_total, 5);
    enter_lines(Script{{"", "NON\rCrating\r1\r\r20\r\r8\r"}} + save);
    EXPECT_EQ(company.lines(order).at(1).commission_percent, 0);
    EXPECT_EQ(company.document(order).commission_total, 5);
}

TEST_F(LineEntry, LinesBeyondTheGridStayOnTheOrder) {
    order = company.order("ACME", std::vector<NewLine>(222, {.item = "NUT", .ordered = 2}));
    // On the last page F5 adds no line and F6 deletes one, so 221 of the 222 remain, the one
    // beyond the grid among them.
    enter_lines(Script{{"Ignored extra lines.", " "}, {"Page 20", "{f5}{f6}"}} + save);
    EXPECT_EQ(company.lines(order).size(), 221U);
    EXPECT_EQ(company.item("NUT").committed_qty, 442);
    // 221 x 2 x 2.50 is 1105.00, and 7% of it is 77.35.
    EXPECT_EQ(company.document(order).lines_tax2_gross, 77.35);
    expect_sound_books(company);
}

TEST_F(LineEntry, AFigureThatTheSaveWritesAnewOrKeepsMayBeDamaged) {
    order = company.order("ACME", {{.item = "BOLT", .ordered = 2}});
    // The record number is noted before the damage, so that this very record can be read back
    // after the save.
    const RecordNumber line_record = live_lines(IVBODY(station), company.document(order)).front().record;
    company.change(IVBODY(station), line_record, [](DocumentLine& line) {
        line.extension = std::bit_cast<Double>(std::array<char, 8>{-1, -1, -1, -1, -1, -1, -1, -1});
        line.tax2_base = std::bit_cast<Single>(std::array<char, 4>{-1, -1, -1, -1});
        line.backordered_qty = std::bit_cast<Single>(std::array<char, 4>{-1, -1, -1, -1});
    });
    enter_lines(line("NUT", "1") + save);
    const DocumentLine saved = IVBODY(station).read(line_record);
    EXPECT_TRUE(saved.extension.is_number());
    EXPECT_TRUE(saved.tax2_base.is_number());
    EXPECT_EQ(company.open_lines("ACME"), (Lines{{"BOLT", 2, 2}, {"NUT", 1, 1}}));
}

TEST_F(LineEntry, TheSecondOfTwoClerksOnOneOrderSavesNothing) {
    const auto other_station_saves = [&] {
        // The other station saves its nuts while this clerk is at the last question. `shared` is
        // copied when the step runs, so both work on the same order.
        TestStation other(folder.path());
        other.shared = shared;
        other.run("OELN", OELN, line("NUT", "9") + save);
    };
    EXPECT_EQ(enter_lines(line("BOLT", "3") + finish("2", other_station_saves) + changed_elsewhere), "OEHD");
    EXPECT_EQ(company.open_lines("ACME"), (Lines{{"NUT", 9, 9}}));
    expect_sound_books(company);
}

TEST_F(LineEntry, AnyChangeToTheOrderOrItsLinesMeanwhileStopsTheSave) {
    order = company.order("ACME", {{.item = "BOLT", .ordered = 2}});
    const RecordNumber line_record = live_lines(IVBODY(station), company.document(order)).front().record;
    // The first change touches a line and leaves the header alone, so the check before saving has
    // to cover the lines too. The order is not renewed between rounds, and each one starts with
    // the earlier changes in place.
    const std::function<void()> changes[] = {
        [&] {
            company.change(IVBODY(station), line_record, [](DocumentLine& line) { line.shipped_qty = 1; });
        },
        [&] { company.change_document(order, [](DocumentHeader& header) { header.comment = "Rush"; }); },
        [&] {
            company.change_document(order,
                                    [](DocumentHeader& header) { header.status = DocumentStatus::invoice; });
        }};
    for (const auto& change : changes) {
        std::map<std::string, std::string> before;
        const auto meanwhile = [&] {
            change();
            // Taken after the change, so equality later means that the refused save itself wrote
            // nothing.
            before = company.snapshot();
        };
        EXPECT_EQ(enter_lines(line("NUT", "1") + finish("5", meanwhile) + changed_elsewhere), "OEHD");
        EXPECT_EQ(company.snapshot(), before);
    }
}

TEST_F(LineEntry, APrintedSlipIsNoChange) {
    order = company.order("ACME", {{.item = "BOLT", .ordered = 2}});
    // The same kind of edit as the move to `invoice` in the test above, but `printed_order` does
    // not count as a conflict and both lines are saved.
    const auto printed = [&] {
        company.change_document(
            order, [](DocumentHeader& header) { header.status = DocumentStatus::printed_order; });
    };
    enter_lines(line("NUT", "1") + finish("2", printed));
    EXPECT_EQ(company.open_lines("ACME"), (Lines{{"BOLT", 2, 2}, {"NUT", 1, 1}}));
    expect_sound_books(company);
}

}  // namespace
}  // namespace torvanek::order_lines
