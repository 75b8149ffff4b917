/*
 * Checks the audit of the books in both directions: it must accept what the test company enters,
 * and must report damage done to a single record. The fixture enters orders, invoices, credit
 * notes, a serial number and a balanced ledger entry, so that the chains and totals under audit
 * have something in them. The damage test then changes one record at a time inside an update that
 * is dropped again. The record numbers in its findings follow from the order of the entries in the
 * fixture, so a document added ahead of the others would shift them.
 */
#include "tests/support/company_test.h"

namespace torvanek {
namespace {

/// Books with one of everything. The order is record 2 of `IVTOP` and has the lines 2 and 3; the invoice is
/// record 3.
struct Audit : CompanyTest {
    Audit() {
        company.order("ACME",
                      {{.item = "BOLT", .ordered = 10, .shipped = 4}, {.item = "LABOUR", .ordered = 1}});
        company.invoice("DEPOT", {{.item = "NUT", .ordered = 8}}, [](DocumentHeader& header) {
            header.discount_percent = 10;
            header.charge_lines[0] = {
                .charge_account = Accounts::freight, .charge_amount = 5, .charge_tax2_percent = 7};
        });
        company.credit_note("ACME", {{.item = "BOLT", .ordered = 2}});
        company.posted_credit_note("BAKER", {{.item = "NON", .ordered = 1, .price = 5}});
        company.invoice("CASH", {{.item = "NUT", .ordered = 1}});
        company.add_serial("BOLT", {.serial_number = "A1"});

        const GLBUDGET glbudget(station);
        const GLBKET glbket(station, 3);
        const Account bank = GLACCTS(station).read(2);
        company.updating({glbudget, glbket}, [&] {
            LedgerPosting posting(glbudget, glbket, {});
            // The two amounts cancel out, as an entry has to. They go to different budget slots of
            // the same account.
            posting.post(bank, bank.budget_slots[0], 25, "");
            posting.post(bank, bank.budget_slots[1], -25, "");
        });
    }
};

TEST_F(Audit, TheTestCompanyEntersDocumentsAsTheProgramsWould) {
    expect_sound_books(company);

    // The labour line gives no shipped quantity and counts as fully shipped, and so does the
    // credit note of 2.
    EXPECT_EQ(company.open_lines("ACME"), (Lines{{"BOLT", 10, 4}, {"LABOUR", 1, 1}, {"BOLT", 2, 2}}));
    // Of the 10 ordered, the 4 shipped are committed and the other 6 are back-ordered. The credit
    // note changes neither.
    EXPECT_EQ(company.item("BOLT").committed_qty.value(), 4);
    EXPECT_EQ(company.item("BOLT").backordered_qty.value(), 6);
    const DocumentHeader order = company.document(2);
    // At 8%, 3.20 comes from 40.00, the four bolts. At 7%, 5.60 comes from 80.00, so the labour
    // line bears the second tax only.
    EXPECT_DOUBLE_EQ(order.lines_tax1_gross, 3.2);
    EXPECT_DOUBLE_EQ(order.lines_tax2_gross, 5.6);
    EXPECT_FLOAT_EQ(order.commission_total, 4);

    // 18.00 of lines with 1.44 and 1.26 of tax, and 5.00 of freight with 0.35.
    EXPECT_DOUBLE_EQ(company.document(3).document_total, 26.05);
    company.hand_over(2);
    // The balance equals the invoice alone; the order and the open credit note are not in it.
    EXPECT_DOUBLE_EQ(shared.customer_balance, 26.05);
}

// Both new codes sort ahead of the existing ones and must land in entry 1, while a code at the far
// end must still be found.
TEST_F(Audit, TheTestCompanyKeepsItsIndexesSorted) {
    const RecordNumber abel = company.add_customer({.customer_code = "ABEL"});
    const RecordNumber axe = company.add_item({.item_code = "AXE"});
    EXPECT_EQ(ARINDEX(station).entry(1).record, abel);
    EXPECT_EQ(INDEX(station).entry(1).record, axe);
    EXPECT_EQ(company.customer("YANKEE").name.trimmed(), "Yankee Supply");
}

TEST_F(Audit, FindsEachKindOfDamage) {
    const IVTOP ivtop(station);
    const IVBODY ivbody(station);
    const ARCUSTS arcusts(station);
    const ARBKET arbket(station);
    const INVENTOR inventor(station);
    const GLBKET glbket(station, 3);
    const GLBUDGET glbudget(station);

    const auto expect_found = [&](const char* finding, const auto& file, RecordNumber record, auto damage) {
        // This update is never committed, so the damage is gone when the lambda returns. Until
        // then the audit reads it through the same station.
        Update undone(station.files, {file});
        auto fields = file.read(record);
        damage(fields);
        file.write(record, fields);
        EXPECT_THAT(audit(station), testing::Contains(testing::HasSubstr(finding)));
    };
    // The chain of ACME runs from the order in record 2 to the credit note in record 4. Cutting
    // the link strands record 4, and leading record 4 on to 3 enters the chain of the invoice.
    expect_found("IVTOP.RND record 4 is in no chain", ivtop, 2, [](auto& r) { r.next_order_record = 0; });
    expect_found("IVTOP.RND record 3 is in two chains", ivtop, 4, [](auto& r) { r.next_order_record = 3; });
    expect_found("record 2 is in the chain of ACME", ivtop, 2, [](auto& r) { r.customer_code = "BAKER"; });
    expect_found("a chain loops", ivbody, 3, [](auto& r) { r.next_line_record = 2; });
    expect_found("record 99", ivbody, 3, [](auto& r) { r.next_line_record = 99; });
    expect_found("record 2 is in the chain of 1001", ivbody, 2, [](auto& r) { r.document_number = "7"; });
    expect_found("ARBKET.RND record 2 is in no", arcusts, 2,
                 [](auto& r) { r.first_receivable_transaction = 0; });
    expect_found("ARSALE96.RND", arcusts, 2, [](auto& r) { r.sales_history_year[0] = 2; });
    expect_found("IVSPCUST.RND", arcusts, 2, [](auto& r) { r.first_special_price = 2; });
    expect_found("INSERIAL.RND record 2 is in no", inventor, 2, [](auto& r) { r.first_serial = 0; });
    expect_found("INBKET.RND record 2 is kept as the end", inventor, 2,
                 [](auto& r) { r.last_transaction = 2; });
    expect_found("(BOLT) has 5 committed", inventor, 2, [](auto& r) { r.committed_qty = 5; });
    // With 9 ordered and 4 shipped only 5 are outstanding, against the 6 that the item still
    // carries.
    expect_found("(BOLT) has 6 back-ordered", ivbody, 2, [](auto& r) { r.ordered_qty = 9; });
    // One cent less than the invoice total of 26.05 is enough to leave document record 3 without
    // its posting.
    expect_found("record 3 is posted without", arbket, 2, [](auto& r) { r.amount = 26.04; });
    expect_found("record 5 is posted without", arbket, 3, [](auto& r) { r.reference = "1"; });
    // The copy of record 2 names the same invoice a second time. The lambda captures by reference
    // because it reads the file itself.
    expect_found("repeats invoice 5001", arbket, 3, [&](auto& r) { r = arbket.read(2); });
    expect_found("names a posting", arbket, 2, [](auto& r) { r.source_link.entry_number = 2; });
    // 25.01 against -25.00 leaves .01.
    expect_found("out of balance by .01", glbket, 2, [](auto& r) { r.amount = 25.01; });
    expect_found("another account", glbket, 2, [](auto& r) { r.account_key.division = "02"; });
    expect_found("not given out", glbket, 2, [](auto& r) { r.entry_number = 2; });
    expect_found("GLBKET03.RND record 2 is in no", glbudget, 2, [](auto& r) { r.period(3).first_entry = 0; });
    // The amount posted in period 3 has to be carried forward to the last period, so a zero there
    // is damage.
    expect_found("balance of 0 in period 36", glbudget, 2, [](auto& r) { r.period(36).balance = 0; });
    // Sound books at the end prove that the damage above was undone.
    expect_sound_books(company);
}

}  // namespace
}  // namespace torvanek
