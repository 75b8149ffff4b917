/*
 * Checks which budget slot of an account an entry goes to, how the special accounts are read from
 * their file, and what a posting writes to the ledger. Several tests write or compare raw bytes,
 * so the record layouts are fixed here too. Postings run inside company.updating, which must leave
 * the files unchanged when one fails.
 */
#include "tests/support/company_test.h"

namespace torvanek {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;

TEST(BudgetSlots, EachKindOfEntryHasItsOwnFallback) {
    // The slot with record 0 is passed over: for 09 and 09, nearest and same_profit_center give
    // record 2 from the next slot.
    const Account several{
        .budget_slots = {{{"09", "09", 0}, {"01", "10", 2}, {"02", "20", 3}, {"03", "30", 4}}}};
    const Account single{.budget_slots = {{{"", "", 6}, {"01", "10", 5}}}};
    const struct {
        // The Account{} of the last case lives as long as the array, because a temporary bound to
        // a reference member inside braces has its life extended.
        const Account& account;
        const char* division;
        const char* profit_center;
        /// The record with the fallbacks none, nearest, same_profit_center and only_slot.
        std::array<int, 4> found;
    } cases[] = {
        {several, "02", "20", {3, 3, 3, 3}}, {several, "02", "30", {0, 3, 4, 0}},
        {several, "07", "30", {0, 4, 4, 0}}, {several, "09", "09", {0, 2, 2, 0}},
        {single, "02", "20", {0, 6, 5, 5}},  {Account{}, "01", "10", {}},
    };
    for (const auto& [account, division, profit_center, expected] : cases) {
        std::array<int, 4> found{};
        for (std::size_t i = 0; i < found.size(); ++i) {
            // The cast needs the enumerators to run from 0 in the order in which the expected
            // records are listed.
            const auto slot =
                find_budget_slot(account, division, profit_center, static_cast<SlotFallback>(i));
            // No slot shows as record 0, so a slot found with record 0 would look the same.
            found[i] = slot.value_or(BudgetSlot{}).budget_record;
        }
        EXPECT_EQ(found, expected) << division << " " << profit_center;
    }
}

struct SpecialAccountsFile : EmptyBooksTest {
    /// A file that is blank but for these records.
    SpecialAccounts read(const std::map<int, std::string>& records) {
        // Records are 17 bytes long and numbered from 1, so record 50 starts at offset 17 * 49 =
        // 833. The file ends with the highest record given, and the map must not be empty because
        // its last entry is read here.
        std::string bytes = blanks(17 * records.rbegin()->first);
        for (const auto& [record, text] : records) bytes.replace(17 * (record - 1), text.size(), text);
        folder.write("GLSPACCT.RND", bytes);
        return read_special_accounts(GLSPACCT(station));
    }
};

TEST_F(SpecialAccountsFile, TakesTheAccountsThatAreSetUp) {
    // The suffix s keeps the zero byte, at which a plain literal would be cut off.
    const auto accounts = read({{1, "\1\0"s},
                                {2, " 100100"},
                                {3, "@100200"},
                                {7, "@1100"},
                                {8, "@2000"},
                                {9, "@2101"},
                                {10, "@2102"},
                                {13, "@1200"},
                                {16, "@6000"},
                                {18, "@"},
                                {50, "H??40010050010010"}});
    // Record 2 has a blank where record 3 has the @, so its account is not taken.
    EXPECT_THAT(accounts.banks, ElementsAre("", "100200", ""));
    // The last figure, for deposits, is the account of the receivables, as no record gives
    // deposits one of their own.
    EXPECT_THAT((std::array{accounts.receivables, accounts.batch_control, accounts.tax1, accounts.tax2,
                            accounts.inventory, accounts.exchange, accounts.deposits}),
                ElementsAre("1100", "2000", "2101", "2102", "1200", "6000", "1100"));
    ASSERT_EQ(accounts.product_line_rows.size(), 1U);
    // The row is record 50: the sales account starts at its 4th character, the cost account at the
    // 10th, and the profit center fills the last two.
    const ProductLineAccounts& row = accounts.product_line_rows[0];
    EXPECT_TRUE(row.sales_account == "400100" && row.cost_account == "500100" && row.profit_center == "10");
}

TEST_F(SpecialAccountsFile, MayBeEmptyButNotShort) {
    EXPECT_FALSE(read_special_accounts(GLSPACCT(station)).has_bank());
    station.files.close_all();
    // Record 1 now holds 2 instead of the 1 that went with a single row above, yet the file still
    // ends at record 50.
    EXPECT_THROW(read({{1, "\2\0"s}, {50, "???"}}), Fault);
}

struct Ledger : CompanyTest {
    Account account(const char* number) {
        return find_account(GLINDEX(station), GLACCTS(station), number).value().fields;
    }

    /// Debits the bank and credits the sales of division 01.
    void post_sale(int period, double amount, const PostingSource& source = {}) {
        const GLBUDGET glbudget(station);
        const GLBKET glbket(station, period);
        company.updating({glbudget, glbket}, [&] {
            LedgerPosting posting(glbudget, glbket, source);
            // Both sides go through one LedgerPosting with opposite amounts, so the sale balances.
            posting.post(bank, bank.budget_slots[0], amount, "Acme Hardware");
            posting.post(sales, sales.budget_slots[0], -amount, "");
        });
    }

    std::vector<double> balances(const char* number) {
        std::vector<double> found;
        // The periods lie on both sides of the year ends 12 and 24, with 36 as the last.
        for (const int period : {4, 5, 12, 13, 14, 24, 25, 36})
            found.push_back(company.balance(number, period));
        return found;
    }

    const Account bank = account(Accounts::bank);
    const Account sales = account(Accounts::sales);
};

TEST_F(Ledger, APostingSharesItsNumbersAndJoinsTheChainOfEachSlot) {
    post_sale(5, 10);
    post_sale(5, 2.5,
              {Journal::cash, ReceivableType::credit_note, "960520", "DEPOT", "ACME", "CREDIT", "77 "});
    // A sale of 0 is written like the others and gives the last two of the six entries.
    post_sale(5, 0);

    const std::string file = folder.read("GLBKET05.RND");
    const std::string one = "\0\0\x80\x3F"s, two = "\0\0\0\x40"s, three = "\0\0\x40\x40"s;
    EXPECT_EQ(left(file, 152),
              "\6\0"s + three + repeated('\0', 4) + two + one + repeated('\0', 12) + blanks(122));
    // Record 4 is the bank side of the second sale, since the entries start at record 2 and each
    // sale adds two. It begins at byte 3 * 152 + 1 = 457, counted from 1. The "77 " passed with a
    // trailing blank is stored flush right.
    EXPECT_EQ(middle(file, 3 * 152 + 1, 94), "1001000101\3\0IV960520"s + two + "\0\0\0\0\0\0\x04\x40"s +
                                                 "Acme Hardware" + blanks(17) + "DEPOT ACME  CJ" + one +
                                                 "CREDIT    77\4\0"s);

    std::vector<int> links;
    for (const LedgerEntry& entry : company.ledger_entries(5)) links.push_back(entry.next_in_period);
    // Bank and sales entries alternate, so each links to the record two further on: 2 to 4 to 6
    // and 3 to 5 to 7. A 0 ends the chain.
    EXPECT_THAT(links, ElementsAre(4, 5, 6, 7, 0, 0));
    expect_sound_books(company);
}

TEST_F(Ledger, IncomeIsCarriedToTheEndOfItsYearOnly) {
    // The later period is posted first, so the sale in period 5 must still raise the balances from
    // 14 on. The expected 0.3 is compared exactly, and a plain double sum of 0.1 and 0.2 would
    // miss it.
    post_sale(14, 0.2);
    post_sale(5, 0.1);
    EXPECT_THAT(balances(Accounts::bank), ElementsAre(0, 0.1, 0.1, 0.1, 0.3, 0.3, 0.3, 0.3));
    EXPECT_THAT(balances(Accounts::sales), ElementsAre(0, -0.1, -0.1, 0, -0.2, -0.2, 0, 0));
    expect_sound_books(company);
}

TEST_F(Ledger, ADepositIsCarriedThroughAllYearsOnAnyAccount) {
    // As ordinary income this balance would be back at 0 from period 13; as a deposit it still
    // stands in period 36.
    post_sale(5, 250, {.ar_type = ReceivableType::deposit});
    EXPECT_EQ(company.balance(Accounts::sales, 36), -250);
    expect_sound_books(company);
}

TEST_F(Ledger, ASlotThatLeadsNowhereWritesNothing) {
    const auto before = company.snapshot();
    const GLBUDGET glbudget(station);
    const GLBKET glbket(station, 3);
    // The slot points to budget record 999. The posting is built inside the lambda, so the fault
    // arises within the update.
    const auto post = [&] { LedgerPosting(glbudget, glbket, {}).post(bank, {"01", "01", 999}, 5, ""); };
    EXPECT_THROW(company.updating({glbudget, glbket}, post), Fault);
    EXPECT_EQ(company.snapshot(), before);
}

}  // namespace
}  // namespace torvanek
