/*
 * Checks how receivables are grouped into open items and spread over four age periods, and how
 * header entry shows the result. The first tests pass hand-made chains through `open_items` and
 * `age`; the fixture's tests give BAKER two receivables and read the summary from the screen and
 * from `shared.customer_balance`. Ages are counted back from one fixed day.
 */
#include "order_header/credit/aging.h"

#include "records/customers/terms.h"
#include "records/receivables/invoice_series.h"
#include "tests/order_header/header_test.h"

namespace torvanek::order_header {
namespace {

using testing::HasSubstr;
using enum ReceivableType;

constexpr std::string_view today = "960315";

Numbered<Receivable> item(ReceivableType type, const char* number, const char* date, double amount,
                          const char* reference = "") {
    return {.fields = {.transaction_date = date,
                       .transaction_type = type,
                       .document_number = number,
                       .reference = reference,
                       .amount = amount}};
}

TEST(Aging, SortsOpenItemsIntoPeriods) {
    struct Case {
        const char* name;
        int net_days;
        std::vector<Numbered<Receivable>> chain;
        // Runs from the youngest period to the oldest.
        std::array<double, 4> by_age;
        double credits = 0;
    };
    const ReceivableType charge{8};
    // Terms of 0 and 999 days both give periods of 30 days: February 14 is 30 days back and falls
    // in the first, February 13 in the second. With 15 days, an age of 16 is in the second period
    // and 31 in the third. A payment takes the age of its invoice, so 100.10 - 40.05 lands at 43
    // days; one without an invoice, or dated after today, counts nowhere.
    const Case cases[] = {
        {"30 and 31 days",
         0,
         {item(invoice, "1", "960214", 1), item(invoice, "2", "960213", 2)},
         {1, 2, 0, 0}},
        {"90 and 91 days",
         999,
         {item(invoice, "1", "951216", 1), item(invoice, "2", "951215", 2)},
         {0, 0, 1, 2}},
        {"short terms", 15, {item(invoice, "1", "960228", 1), item(invoice, "2", "960213", 2)}, {0, 1, 2, 0}},
        {"a payment ages with its invoice",
         30,
         {item(invoice, "1", "960201", 100.10), item(payment, "1", "960314", -40.05),
          item(payment, "9", "960314", -7)},
         {0, 60.05, 0, 0}},
        {"the future", 30, {item(invoice, "1", "960315", 5), item(payment, "1", "960316", -5)}, {5, 0, 0, 0}},
        {"credits go by reference",
         30,
         {item(deposit, "CREDIT", "960201", -50, "7"), item(payment, "CREDIT", "960314", 20, "7"),
          item(credit_note, "CREDIT", "960314", -4, "8")},
         {-4, -30, 0, 0},
         -34},
        {"charges go by number",
         30,
         {item(invoice, "1", "960201", 10), item(charge, "1", "960314", 1), item(charge, "2", "960314", 2)},
         {2, 11, 0, 0}},
    };
    for (const Case& test : cases) {
        const Aging aging = age(open_items(test.chain, today).value(), today, aging_period(test.net_days));
        // Arrays of doubles compare exactly, so the sums must come out at these amounts without
        // tolerance.
        EXPECT_EQ(aging.by_age, test.by_age) << test.name;
        EXPECT_EQ(aging.credits, test.credits) << test.name;
    }
}

TEST(Aging, GivesUpBeyond540Items) {
    // The limit applies although all the entries bear the same document number.
    std::vector chain(540, item(invoice, "1", "960301", 1));
    EXPECT_TRUE(open_items(chain, today));
    chain.push_back(chain.back());
    EXPECT_FALSE(open_items(chain, today));
}

struct CreditSummary : HeaderTest {
    CreditSummary() {
        company.add_receivable("BAKER", item(invoice, "1", "960220", 1200.5).fields);
        company.add_receivable("BAKER", item(deposit, "CREDIT", "960310", -200, "7").fields);
    }
};

TEST_F(CreditSummary, ShowsTheBalanceAndWarnsOnlyAboveTheLimit) {
    company.change(ARTERM(station), 3, [](Terms& terms) { terms.net_days = 10; });
    work(customer("BAKER") + Script{{"Exceeded credit limit of $1000.", " "}} + abandon + leave);
    EXPECT_EQ(shared.customer_balance, 1000.5);
    EXPECT_THAT(row(22), HasSubstr("  Over 10 \xBA  Over 20 \xBA  Over 30 "));
    // The invoice is 24 days old and, with periods of 10 days, stands under Over 20; the deposit,
    // 5 days old, is in the current column.
    EXPECT_EQ(text_at({23, 2}, 66),
              "   1000.00\xBA    1000.50\xBA    200.00\xBA   -200.00\xBA          \xBA   1200.50");

    // The limit now equals the balance. The script answers no warning, so one would upset the run.
    company.change_customer("BAKER", [](Customer& baker) { baker.credit_limit = 1000.5; });
    work(customer("BAKER") + abandon + customer("DEPOT") + abandon + leave);
    EXPECT_EQ(shared.customer_balance, 0);
    EXPECT_EQ(text_at({23, 2}, 22), "   None   \xBA           ");
}

TEST_F(CreditSummary, TheCustomerOrTheCompanyCanSwitchItOff) {
    // DEPOT is billed to ACME, so the words in the payer's comment decide.
    company.change_customer("ACME", [](Customer& acme) { acme.comment = "Old friend, no aging"; });
    work(customer("DEPOT") + abandon + leave);
    EXPECT_EQ(shared.customer_balance, -9'999'999);

    company.change_header(ARINVNUM(station), [](InvoicingOptions& options) { options.aging_display = "N"; });
    // Cleared so that the value left by the first run can't satisfy the check below.
    shared.customer_balance = 0;
    work(customer("BAKER") + abandon + leave);
    EXPECT_EQ(shared.customer_balance, -9'999'999);
    EXPECT_EQ(row(22), "");
}

}  // namespace
}  // namespace torvanek::order_header
