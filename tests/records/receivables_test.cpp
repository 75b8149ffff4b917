/*
 * Checks the order of a customer's receivable items, the search for duplicate documents, and the
 * numbering of invoices. Documents are posted through the company fixture, and the library is then
 * asked about the files that result. Numbering takes two steps: the series with the best pattern
 * is found, and its stored number is moved past those already in use. The set of used numbers has
 * to be brought up to date before it is relied on.
 */
#include "records/receivables/invoice_series.h"
#include "records/receivables/receivables_chain.h"
#include "tests/support/company_test.h"

namespace torvanek {
namespace {

struct Receivables : CompanyTest {
    void add(ReceivableType type, const char* number, const char* reference = "") {
        // Items are posted to DEPOT but filed under ACME, which it is billed to, so the tests look
        // for them there.
        company.add_receivable("DEPOT",
                               {.transaction_type = type, .document_number = number, .reference = reference});
    }
};

TEST_F(Receivables, ItemsStandInNumberOrderWithTheCreditsLast) {
    add(ReceivableType::deposit, "CREDIT", "500");
    add(ReceivableType::invoice, "101");
    add(ReceivableType::invoice, "99");
    add(ReceivableType::credit_note, "CREDIT", "77");
    add(ReceivableType::invoice, "100");
    add(ReceivableType::payment, "100", "12");
    add(ReceivableType::deposit, "CREDIT", "600");

    std::vector<std::string> chain;
    for (const Receivable& item : company.receivables("ACME"))
        chain.push_back(item.document_number.trimmed() + "/" + item.reference.trimmed());
    // Numbers are compared by value: as text, 100 and 101 would come before 99. The payment on
    // invoice 100 follows that invoice.
    EXPECT_THAT(chain, testing::ElementsAre("99/", "100/", "100/12", "101/", "CREDIT/77", "CREDIT/500",
                                            "CREDIT/600"));
    expect_sound_books(company);
}

TEST_F(Receivables, OnlyAnItemOfTheSameKindAndBillToIsADuplicate) {
    add(ReceivableType::invoice, "100", "55");
    add(ReceivableType::payment, "200");
    add(ReceivableType::credit_note, "CREDIT", "77");

    const ARBKET arbket(station);
    const Customer acme = company.customer("ACME");
    // Leading blanks do not matter in the number asked for.
    EXPECT_TRUE(invoice_on_file(arbket, acme, "   100"));
    // 200 is on file, but as a payment.
    EXPECT_FALSE(invoice_on_file(arbket, acme, "200"));
    EXPECT_FALSE(invoice_on_file(arbket, company.customer("BAKER"), "100"));
    EXPECT_TRUE(credit_on_file(arbket, acme, "77"));
    // 55 is the reference of an invoice, which does not count as a credit.
    EXPECT_FALSE(credit_on_file(arbket, acme, "55"));
}

TEST_F(Receivables, TheSeriesWithTheFewestWildcardsNumbersTheInvoice) {
    const ARINVNUM arinvnum(station);
    for (const InvoiceSeries& series : std::initializer_list<InvoiceSeries>{{"01", "??", 100},
                                                                            {"0?", "10", 200},
                                                                            {"?1", "10", 300},
                                                                            {"02", "10", 400},
                                                                            {"02", "10", 500},
                                                                            {"*@", "??", 600}})
        company.add(arinvnum, series);

    const auto next = [&](const char* division, const char* profit_center) {
        return find_invoice_series(arinvnum, division, profit_center).value().fields.next_number();
    };
    EXPECT_EQ(next("01", "20"), 100);
    // Two rows match with one wildcard, 200 and 300, and the first is taken. Of the two exact rows
    // for 02 below, the last one is: 500.
    EXPECT_EQ(next("01", "10"), 200);
    EXPECT_EQ(next("02", "10"), 500);
    // A row marked *@ is passed over, even for a division of that very name, so the general series
    // already in the books gives 5001.
    EXPECT_EQ(next("*@", "20"), 5001);

    // Record 2 is that general series. Once it is marked too, nothing fits 03 with 20, because the
    // 0? row asks for 10.
    company.change(arinvnum, 2, [](InvoiceSeries& all) { all.division_pattern = "*@"; });
    EXPECT_FALSE(find_invoice_series(arinvnum, "03", "20"));
}

TEST_F(Receivables, TheSeriesPassesOverTheNumbersOfInvoicesOnFile) {
    const ARINVNUM arinvnum(station);
    const IVTOP ivtop(station);
    company.invoice("ACME", {{.item = "BOLT", .ordered = 1}});
    company.posted_credit_note("ACME", {{.item = "BOLT", .ordered = 1}});
    const RecordNumber back_order = company.order("ACME", {{.item = "BOLT", .ordered = 1}});
    // A number on an order that is not yet an invoice must not count as used, so 5009 stays
    // available.
    company.change(ivtop, back_order, [](DocumentHeader& order) { order.invoice_number = "5009"; });
    InvoiceNumbersOnFile on_file;
    on_file.catch_up(ivtop);
    company.invoice("ACME", {{.item = "BOLT", .ordered = 1}});
    EXPECT_TRUE(on_file.has(5001) && on_file.has(5002));
    // Invoice 5003 was made after the set was filled, and it is unknown until the next catch_up().
    EXPECT_FALSE(on_file.has(5003) || on_file.has(5009));
    on_file.catch_up(ivtop);
    EXPECT_TRUE(on_file.has(5003));

    // These block the last number before the count starts again and the first one after it. The
    // other two are no usable invoice numbers: 12 is still given out.
    on_file.add("999998");
    on_file.add("     1");
    on_file.add("12A");
    on_file.add("1000000");
    const struct {
        float stored;
        int given;
    } cases[] = {{5000, 5000}, {5001, 5004}, {5009, 5009},   {999'998, 2}, {999'999, 999'999},
                 {12, 12},     {0.5F, 2},    {5004.5, 5005}, {12.4F, 12},  {11.5F, 12}};
    for (const auto& [stored, given] : cases) {
        // The stored number is rounded first, halves upward, and then moved on while it is in use.
        // So 5001 passes 5002 and 5003 and gives 5004; 999,998 starts again at 1, also taken, and
        // gives 2; 0.5 becomes 1 and ends at 2 as well.
        EXPECT_EQ(next_free_number(arinvnum, {"??", "??", stored}, on_file), given) << stored;
    }
    // Below 1 once rounded, as 0.3 is, which would give out invoice 0, or beyond the last number.
    for (const float damaged : {-10'000.0F, -0.5F, 0.0F, 0.3F, 999'999.5F, 1'000'000.0F, 3.4e38F}) {
        try {
            std::ignore = next_free_number(arinvnum, {"??", "??", damaged}, on_file);
            ADD_FAILURE() << damaged;
        } catch (const Fault& fault) {
            // Both the code and the text are checked, so the fault is caught here instead of being
            // matched by its message alone.
            EXPECT_EQ(fault.code, ErrorCode::damaged_file);
            EXPECT_THAT(fault.what(), testing::StartsWith("ARINVNUM.RND is damaged"));
        }
    }
}

TEST(InvoiceNumbers, StartAgainBeforeTheyReach999999) {
    EXPECT_EQ(invoice_number_after(999'997), 999'998);
    // Counting on does not arrive at 999,999, though a series that already stores it may still
    // give it out, as the cases above show.
    EXPECT_EQ(invoice_number_after(999'998), 1);
    EXPECT_EQ(invoice_number_after(999'999), 1);
}

}  // namespace
}  // namespace torvanek
