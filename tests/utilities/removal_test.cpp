/*
 * Tests the removal of finished documents, which rewrites the order files with only the documents
 * that stay. The rule that picks them is checked by itself, and most other tests run the whole
 * program from the question for the date. They compare the lines, the customers' chains and the
 * record counts before and after. The last test breaks the removal off at one disk change after
 * another and checks that recovery gives either the old files or the new ones.
 */
#include "utilities/removal/removal.h"

#include <set>
#include <tuple>

#include "records/customers/customer_files.h"
#include "records/orders/documents.h"
#include "tests/support/company_test.h"
#include "utilities/utilities_menu.h"

namespace torvanek::utilities {
namespace {

using enum DocumentStatus;
using testing::ElementsAre;

const std::vector<NewLine> three_lines = {
    {.item = "BOLT", .ordered = 2}, {.description = "Fragile"}, {.item = "NUT", .ordered = 3}};

RecordNumber printed_invoice_of(Company& company, const std::string& customer) {
    const RecordNumber record = company.invoice(customer, three_lines);
    company.change_document(record, [](DocumentHeader& header) { header.status = printed_invoice; });
    return record;
}

// Calls the removal without its screens. The date is the last one on which a document may go, and
// the progress callback does nothing.
void remove_up_to_today(Station& station) {
    remove_documents(station, "960315", [](const DocumentHeader&, bool) {});
}

struct Removal : CompanyTest {
    // In this run mode the program opens with the removal's own question, so the scripts start
    // with the date and not with the utilities menu.
    Removal() { shared.run_mode = "1"; }

    /// The bytes of a document's live lines, without their links.
    std::string contents_of(RecordNumber document) const {
        std::string bytes;
        for (DocumentLine line : company.lines(document)) {
            // Lines get new record numbers when the files are rewritten, so their links may
            // differ. Every other byte has to stay the same.
            line.next_line_record = 0;
            bytes += std::bit_cast<Text<sizeof(DocumentLine)>>(line).view();
        }
        return bytes;
    }

    const Script confirmed = {{"printed up to 96.03.15", "\r"}, {"Are you sure you want to continue", "Y"}};
};

TEST(RemovalRule, GoesByStatusDateAndFirm) {
    const auto removed = [](const char* date, const Firm& firm) {
        std::string statuses;
        for (int status = 1; status <= 9; ++status) {
            const DocumentHeader document = {.status = static_cast<DocumentStatus>(status),
                                             .invoice_date = date};
            if (is_removed(document, "960315", firm)) statuses += std::to_string(status);
        }
        return statuses;
    };
    EXPECT_EQ(removed("960315", {}), "4789");
    // One day past the limit only status 9 still goes, as it does not depend on the date here.
    EXPECT_EQ(removed("960316", {}), "9");
    // An empty date does not count as past the limit. The firm's setting adds 3 and 6, but it also
    // holds 9 to the date, so a day past the limit nothing goes.
    EXPECT_EQ(removed("", {.removes_unprinted = true}), "346789");
    EXPECT_EQ(removed("960316", {.removes_unprinted = true}), "");
}

TEST_F(Removal, KeepsTheOtherDocumentsLineForLineInWholeChains) {
    printed_invoice_of(company, "BAKER");
    const RecordNumber order = company.order("ACME", three_lines);
    printed_invoice_of(company, "ACME");
    // An order without lines is not carried over, which is why only two documents are counted
    // below.
    company.order("DEPOT", {});
    const RecordNumber invoice = company.invoice("ACME", three_lines);
    // Frees the middle one of the order's three lines. Its other two and the invoice's three make
    // the five lines expected afterwards.
    company.change(IVBODY(station), company.document(order).first_line_record + 1,
                   [](DocumentLine& comment) { comment.mark_free(); });
    // A link left over from earlier work has to be cleared, even for a customer who has no
    // documents.
    company.change_customer("CASH", [](Customer& customer) { customer.removal_work_link = -7; });
    const std::string kept = contents_of(order) + contents_of(invoice);

    EXPECT_EQ(run("OEMN", OEMN, confirmed), "MENU");

    EXPECT_EQ(IVTOP(station).count(), 2);
    EXPECT_EQ(IVBODY(station).count(), 5);
    // The documents that stay move up to records 2 and 3, in their old order.
    EXPECT_EQ(contents_of(2) + contents_of(3), kept);
    EXPECT_EQ(company.documents("ACME").size(), 2U);
    EXPECT_EQ(company.customer("BAKER").first_order, 0);
    EXPECT_EQ(company.customer("CASH").removal_work_link, 0);
    EXPECT_EQ(row(23), "    Working on order [  1005] dated [96.03.15]  customer [ACME  ] [ACME  ]");
    // A further order shows that the rewritten files can still be added to, with the chains
    // intact.
    company.order("ACME", three_lines);
    expect_sound_books(company);
}

TEST_F(Removal, ChangesNothingUnlessConfirmedAndTakesNoFutureDate) {
    printed_invoice_of(company, "ACME");
    const auto before = company.snapshot();
    // The date is one day ahead of the clock. It is still in the field in the next step, where an
    // accepted date would have led on to the question.
    run("OEMN", OEMN, {{"up to 96.03.15", "\t960316"}, {"up to 96.03.16", "{esc}"}});
    run("OEMN", OEMN, {confirmed[0], {"Are you sure", "N"}});
    EXPECT_EQ(company.snapshot(), before);
}

TEST_F(Removal, CarriesOverADocumentOfAnUnknownCustomerAndNamesIt) {
    company.change_document(company.order("ACME", three_lines),
                            [](DocumentHeader& header) { header.customer_code = "GONE"; });
    Script script = confirmed;
    script.push_back({"Document 1001 is on no customer's list: customer GONE is not on file.", " "});
    run("OEMN", OEMN, script);
    EXPECT_EQ(terminal.bells, 1);
    EXPECT_EQ(company.lines(2).size(), 3U);
    // The document was ACME's when it was entered, but its header now names GONE, so ACME's
    // rebuilt chain is empty.
    EXPECT_EQ(company.customer("ACME").first_order, 0);
}

TEST_F(Removal, LinksTheDocumentsOfACustomerInTheOverflowIndex) {
    const CustomerFiles customers(station);
    company.updating({customers.arover, customers.arcusts}, [&] {
        std::ignore = add_customer(customers, {.customer_code = "NEW", .bill_to_code = "NEW"});
    });
    printed_invoice_of(company, "ACME");
    company.order("NEW", three_lines);
    remove_up_to_today(station);
    // The order stood behind ACME's invoice and moves to record 2 when that goes. The customer's
    // link has to follow, although the customer was added after the index was made.
    EXPECT_EQ(company.customer("NEW").first_order, 2);
}

TEST_F(Removal, WaitsUntilNoOtherStationHasTheOrderFilesOpen) {
    printed_invoice_of(company, "ACME");
    const auto before = company.snapshot();
    TestStation other(folder.path());
    // Merely having the file open at the other station makes the removal ask whether to wait. The
    // callback checks that nothing has changed by then, and closes the files to let it go on.
    const IVTOP in_hand(other.station);
    run("OEMN", OEMN, confirmed + Script{{"Do you wish to wait?", "Y", [&] {
                                              EXPECT_EQ(company.snapshot(), before);
                                              other.station.files.close_all();
                                          }}});
    EXPECT_EQ(IVTOP(other.station).count(), 0);
}

TEST(RemovalFailure, LeavesTheOldFilesOrTheNewOnes) {
    for (const auto failure : {&TestDisk::fail_after, &TestDisk::die_after}) {
        std::set<int> counts;
        bool reached = true;
        // Each round builds the same three documents and lets the failure come one disk change
        // later. The loop ends with the first removal that finishes before its failure is reached.
        for (int changes = 0; reached; ++changes) {
            const TemporaryFolder folder;
            TestStation first(folder.path());
            Company company(first.station);
            printed_invoice_of(company, "ACME");
            company.order("BAKER", three_lines);
            company.order("ACME", three_lines);
            first.station.files.empty_log();
            first.station.files.close_all();
            {
                TestStation removing(folder.path());
                (removing.disk.*failure)(changes);
                try {
                    remove_up_to_today(removing.station);
                } catch (const Fault&) {
                    // Only the failure that was planted may stop the removal; any other Fault
                    // fails the test.
                    EXPECT_TRUE(removing.disk.failure_reached());
                }
                reached = removing.disk.failure_reached();
            }
            first.station.files.recover();
            const int count = IVTOP(first.station).count();
            counts.insert(count);
            // Each document has three lines, so a header file from one state beside a line file
            // from the other would not add up.
            EXPECT_EQ(IVBODY(first.station).count(), 3 * count);
            expect_sound_books(company);
        }
        // Both outcomes have to occur: three documents when the failure came early, and two when
        // the removal had taken effect.
        EXPECT_THAT(counts, ElementsAre(2, 3));
    }
}

}  // namespace
}  // namespace torvanek::utilities
