/*
 * Runs header entry from the customer's code to the program that takes over next, and checks the
 * stored document, the shared state passed on and the screen. Besides the ordinary order and
 * credit note it covers calls from job costing, the numbering, and the limits that stop the
 * program at its start, at the customer or at the save. Several tests change the files while the
 * last question is open, because the save has to work from the files as they are then.
 */
#include "records/customers/customer_type.h"
#include "records/customers/sales_rep.h"
#include "records/customers/terms.h"
#include "tests/order_header/header_test.h"

namespace torvanek::order_header {
namespace {

using testing::HasSubstr;

using HeaderEntry = HeaderTest;

TEST_F(HeaderEntry, ANewOrderTakesItsCustomersDefaultsAndGoesToLineEntry) {
    // Leftovers of an earlier order. Both must be reset by the time line entry starts, or it would
    // take this for an existing order with lines.
    shared.body_record = 7;
    shared.existing_order = true;
    EXPECT_EQ(work(customer("DEPOT") + to_po_number +
                   Script{{"next #", "p-77" + enter(2) + "\t960401"},
                          {"'C' if based on cost", enter(2)},
                          {"'I' for included", enter(3)},
                          {"[Net 30      ]", "{f4}\r"},
                          {"[Jane Smith ", "\r\tRail\r"},
                          {"PPD-Prepaid, COL-Collect", "\tcol\rRush\r"},
                          {"Are the entries correct", "Y"}}),
              "OELN");

    const DocumentHeader order = saved();
    EXPECT_EQ(order.status, DocumentStatus::order);
    // The view shows the padding: the number is right-aligned in six places. Comparing the field
    // itself with "1001", as other tests do, ignores it.
    EXPECT_EQ(order.order_number.view(), "  1001");
    EXPECT_EQ(order.ship_to_name, "Acme Depot");
    // DEPOT is billed to ACME, so the ship-to and bill-to names differ and two customer records
    // are handed over. A customer that pays for itself gets SAME here.
    EXPECT_EQ(order.bill_to_code, "ACME");
    EXPECT_EQ(order.bill_to_name, "Acme Hardware");
    EXPECT_EQ(order.po_number, "P-77");
    EXPECT_EQ(order.ship_date, "960401");
    EXPECT_EQ(order.tax1_rate, 8);
    EXPECT_EQ(order.tax2_rate, 7);
    EXPECT_EQ(order.terms_number, 2);
    EXPECT_EQ(order.ship_via, "Rail");
    EXPECT_EQ(order.delivery_terms, "COL");
    EXPECT_EQ(order.comment, "Rush");
    EXPECT_EQ(shared.customer_record, company.customer_record("DEPOT"));
    EXPECT_EQ(shared.billto_record, company.customer_record("ACME"));
    EXPECT_EQ(shared.body_record, 0);
    EXPECT_FALSE(shared.existing_order);
    EXPECT_TRUE(shared.called_by("OEHD"));
    EXPECT_EQ(row(1), " Order Number   1001    Division 01    Profit Center 01    Order Date 96.03.15");
    EXPECT_THAT(row(19), HasSubstr("Loading body update program. Please wait ..."));
    expect_sound_books(company);
}

TEST_F(HeaderEntry, ACreditNoteAsksLessAndSharesTheOrdersNumbers) {
    // Takes number 1001, so that the credit note must get 1002 from the same counter.
    company.order("ACME", {});
    shared.run_mode = "CN";
    // After the date two Enters lead straight to the taxes, and {up} from the salesrep reaches the
    // currency, where U is typed.
    EXPECT_EQ(work(customer("ACME") + Script{{"Enter division", "\r"},
                                             {"What is the credit note date?", enter(2)},
                                             {"'C' if based on cost", enter(5)},
                                             {"[Jane Smith", "\r{up}"},
                                             {"[Jane Smith", "{up}\tU" + enter(2) + "Damaged\r"},
                                             {"Are the entries correct", "Y"}}),
              "OELN");
    EXPECT_EQ(saved().status, DocumentStatus::credit_note);
    EXPECT_EQ(saved().credit_note_number, "1002");
    EXPECT_TRUE(saved().order_number.blank());
    EXPECT_EQ(saved().bill_to_code, "SAME");
    EXPECT_EQ(saved().currency, "U");
    EXPECT_EQ(saved().comment, "Damaged");
    EXPECT_EQ(text_at({1, 2}, 18), "Credit Note   1002");
    EXPECT_EQ(text_at({12, 10}, 8), blanks(8));
    EXPECT_EQ(row(22), "");
    expect_sound_books(company);
}

TEST_F(HeaderEntry, TheTaxesAreNamedAsInTheCountry) {
    const std::pair<const char*, const char*> cases[] = {{"C", " Prov. Sales Tax \xB3      G S T      "},
                                                         {"U", " State Sales Tax \xB3  City Sales Tax "},
                                                         {"B", "  City Sales Tax \xB3      V A T      "}};
    for (const auto& [country, headings] : cases) {
        shared.country_code = country;
        // The code END leaves for the menu, with the headings still on the screen to be read.
        EXPECT_EQ(work(customer("END")), "MENU");
        EXPECT_EQ(text_at({11, 30}, 35), headings);
    }
}

TEST_F(HeaderEntry, JobCostingGetsOneHeaderAndKeepsItsWayBack) {
    const RecordNumber job = company.add_job({.job_code = "J1", .job_name = "New roof", .po_number = "R-9"});
    // Sets the shared state anew before each run, since a run changes it. With a customer and a
    // job given, the script starts at the header without a question for the code.
    const auto from = [&](std::string_view caller, const Script& script) {
        shared.set_calling_program(caller);
        shared.customer_record = company.customer_record("BAKER");
        shared.job_record = job;
        return work(script);
    };
    // The job supplies the comment and the purchase order's number; the address typed here wins
    // over the customer's.
    EXPECT_EQ(from("JBLN", to_po_number + Script{{"", "\tThe site"}} + confirm()), "JBLN");
    EXPECT_TRUE(saved().is_job());
    EXPECT_EQ(saved().ship_to_name, "The site");
    EXPECT_EQ(saved().comment, "New roof");
    EXPECT_EQ(saved().po_number, "R-9");

    EXPECT_EQ(from("JBMN", confirm()), "OELN");
    // On the way to line entry the caller's name is kept, unlike for an ordinary order, where OEHD
    // takes its place. Giving up goes to JBHR instead, with OEHD as the caller.
    EXPECT_TRUE(shared.called_by("JBMN"));
    EXPECT_EQ(from("JBMN", abandon), "JBHR");
    EXPECT_TRUE(shared.called_by("OEHD"));
}

TEST_F(HeaderEntry, TheSameCustomerAgainFindsItsValuesOnTheScreen) {
    const Script typed = customer("ACME") + to_po_number + Script{{"", "A1"}} + abandon;
    // The first pass is given up, yet the number typed in it is still there when the same customer
    // is chosen again.
    work(typed + customer("ACME") + confirm());
    EXPECT_EQ(saved().po_number, "A1");

    // With an open order left, choosing ACME would lead to the question for its number, and the
    // script would not fit.
    company.change_document(shared.order_record,
                            [](DocumentHeader& h) { h.status = DocumentStatus::deleted; });
    work(typed + customer("BAKER") + confirm());
    EXPECT_TRUE(saved().po_number.blank());
}

TEST_F(HeaderEntry, NumbersStartAgainAtOne) {
    // The counter runs from 1 to 999998. A stored 0 or 999999 gives 1; 999998 is still given out.
    const std::pair<int, const char*> cases[] = {{0, "1"}, {999'998, "999998"}, {999'999, "1"}};
    for (const auto& [stored, given] : cases) {
        company.change_header(ARCUSTS(station), [&](CustomerControl& c) { c.next_order_number = stored; });
        work(leave);
        EXPECT_EQ(std::to_string(next_order_number(ARCUSTS(station))), given);
    }
}

TEST_F(HeaderEntry, TablesBeyondTheirLimitsStopIt) {
    // Appends until the file has `count` records and passes the count so far to `fields`, which
    // the salesreps use to get different codes.
    const auto fill = [&](const auto& file, int count, const auto& fields) {
        company.updating({file}, [&] {
            while (file.count() < count) file.append(fields(file.count()));
        });
    };
    const auto terms = [](int) { return Terms{}; };
    const auto type = [](int) { return CustomerType{}; };
    const auto rep = [](int number) { return SalesRep{.salesrep_code = std::to_string(number)}; };
    fill(ARTERM(station), 33, terms);
    fill(ARTYPE(station), 97, type);
    fill(ARSALREP(station), 64, rep);
    // Brings the salesreps from 64 to 66 records, which is still accepted; the 67th below is not.
    for (const char* code : {"*@*", "JS"}) company.add(ARSALREP(station), {.salesrep_code = code});
    work(leave);

    // The tables are overfilled one after another and stay so. Each new message replaces the
    // previous one, which shows the order of the checks: terms, then customer types, then
    // salesreps.
    fill(ARSALREP(station), 67, rep);
    EXPECT_EQ(work({{"Too many salesreps.", " "}}), "MENU");
    fill(ARTYPE(station), 98, type);
    EXPECT_EQ(work({{"Too many customer types.", " "}}), "MENU");
    fill(ARTERM(station), 34, terms);
    EXPECT_EQ(work({{"Too many customer terms.", " "}}), "MENU");
}

TEST_F(HeaderEntry, AFullOrderFileRefusesTheSaveAndThenTheStart) {
    const auto fill_up = [&] {
        // Record count and file length are raised together so that they agree. The extra record in
        // the length is the first one, which holds the count.
        company.change_header(IVTOP(station), [](auto& first) { first.record_count = IVTOP::capacity; });
        resize_file(folder.path() / "IVTOP.RND", (IVTOP::capacity + 1) * sizeof(DocumentHeader));
    };
    // The file fills up while the last question is open, after the check at the start has passed.
    // The save must then refuse and leave the order counter alone.
    work(customer("ACME") + confirm(fill_up) + Script{{"is full. Nothing was saved.", " "}} + leave);
    EXPECT_EQ(next_order_number(ARCUSTS(station)), 1001);
    EXPECT_EQ(work({{"Please remove printed invoices first.", " "}}), "MENU");
}

TEST_F(HeaderEntry, ACustomerWithTooManyOpenOrdersIsRefused) {
    const IVTOP ivtop(station);
    company.updating({ivtop}, [&] {
        // Chains 541 orders, from record 2 to record 542, each pointing to the next; the last has
        // 0, which ends the chain.
        for (int record = 2; record <= 542; ++record) {
            ivtop.append(
                {.status = DocumentStatus::order, .next_order_record = record < 542 ? record + 1 : 0});
        }
    });
    company.change_customer("ACME", [](Customer& acme) { acme.first_order = 2; });
    const Script refused = customer("ACME") + Script{{"Run utility to remove printed invoices.", " "}};
    // Refusing twice shows that the program returns to the customer's code in a usable state.
    work(refused + refused + leave);
}

TEST_F(HeaderEntry, ATypeOrTermsThatAreNotSetUpSaveNothing) {
    // DEPOT is billed to ACME, so the missing type is found through the payer.
    company.change_customer("ACME", [](Customer& acme) { acme.customer_type = 2; });
    company.change_customer("BAKER", [](Customer& baker) { baker.terms_number = 3; });
    const auto before = company.snapshot();
    work(customer("DEPOT") + confirm() + Script{{"Customer type is not set up.", " "}} + customer("BAKER") +
         confirm() + Script{{"Customer term is not set up.", " "}} + leave);
    EXPECT_EQ(company.snapshot(), before);
}

TEST_F(HeaderEntry, TwoStationsSavingForOneCustomerKeepBothOrders) {
    TestStation other(folder.path());
    other.shared = shared;
    // The other station saves while this one waits for its answer, and so gets 1001. This one must
    // take its number and its place among ACME's orders at the save, or it would repeat 1001 and
    // drop the other order.
    work(customer("ACME") + confirm([&] { other.run("OEHD", OEHD, customer("ACME") + confirm()); }));
    EXPECT_EQ(company.document(other.shared.order_record).order_number, "1001");
    EXPECT_EQ(saved().order_number, "1002");
    EXPECT_EQ(company.documents("ACME").size(), 2U);
    expect_sound_books(company);
}

}  // namespace
}  // namespace torvanek::order_header
