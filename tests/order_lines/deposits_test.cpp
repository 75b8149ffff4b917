/*
 * Plays scripts of prompts and keys against the deposit program OEDP on a test company, then reads
 * back the order, the receivables and the ledger. `take_deposit` hands over the member `order`
 * before it runs the program, so a test moves to another order by reassigning that member.
 * Refusals are shown by comparing snapshots taken before and after. The last test works without
 * the program and gives `open_deposits` a chain built in memory.
 */
#include "order_lines/deposits/deposit_entry.h"
#include "order_lines/deposits/deposit_list.h"
#include "tests/support/company_test.h"

namespace torvanek::order_lines {
namespace {

using testing::ElementsAre;

struct Deposits : CompanyTest {
    /// Hands `order` over and returns the next program.
    std::string take_deposit(const Script& script) {
        company.hand_over(order);
        return run("OEDP", OEDP, script);
    }

    // The amount is 250 for whatever cheque is given, and Enter takes the offered date.
    // `meanwhile` hangs on the confirmation, so what it does falls after the order was read and
    // before the deposit is saved.
    static Script new_deposit(const std::string& cheque, const std::function<void()>& meanwhile = {}) {
        return {{"What is the cheque number?", cheque + "\r"},
                {"What is the deposit amount?", "250\r"},
                {"What is the deposit date? 96.03.15", "\r"},
                {"Are you sure you wish to save deposit '" + cheque + "'", "Y", meanwhile}};
    }

    double deposit() const { return company.document(order).deposit_or_restocking; }

    // The two messages come in this order, ledger first, and each waits for a space.
    const Script not_posted = {{"Transaction didn't post to G/L.", " "},
                               {"Transaction didn't post to Receivables.", " "}};
    const Script changed_elsewhere = {{"Order was changed at another station. Not saved.", " "}};
    // DEPOT places the order, but the deposit is looked for under ACME, its bill-to customer.
    RecordNumber order = company.order("DEPOT", {{.item = "BOLT", .ordered = 50}});
};

TEST_F(Deposits, ANewOneGoesToTheBillTosReceivablesTheLedgerAndTheOrder) {
    EXPECT_EQ(take_deposit(new_deposit("1234")), "OEHD");

    EXPECT_EQ(deposit(), 250);
    const auto items = company.receivables("ACME");
    ASSERT_EQ(items.size(), 1U);
    // The cheque number is padded on the left to six characters, so 1234 gets two spaces and 77
    // gets four.
    EXPECT_EQ(items[0].reference.view(), "  1234");
    EXPECT_EQ(items[0].amount, -250);
    EXPECT_EQ(items[0].description, "Deposit for order 1001.");
    EXPECT_EQ(items[0].source_link.source_tag, "KRSP");
    EXPECT_EQ(company.ledger_entries().at(1).description, "Deposit 'DEPOT' order 1001.");
    // The two sides cancel out: 250 in the bank against -250 in the deposits account.
    EXPECT_EQ(company.balance(Accounts::bank, 36), 250);
    EXPECT_EQ(company.balance(Accounts::deposits), -250);
    EXPECT_EQ(company.customer("ACME").balance, 0);
    expect_sound_books(company);

    take_deposit({{"Already has     $250.00 in deposit.  Press <space>", " "}});
}

TEST_F(Deposits, OneOnFileCanBeAppliedButItsChequeNotTakenAgain) {
    take_deposit(new_deposit("77"));
    order = company.order("ACME", {{.item = "NUT", .ordered = 1}});
    const auto before = company.snapshot();
    // With a deposit on file a menu comes first: 2 enters a new one, 1 takes the one listed.
    // Cheque 77 is refused the second time, and the snapshot shows that no part of it was written.
    take_deposit(Script{{"Enter a new deposit", "2"}} + new_deposit("77") +
                 Script{{"Credit note number already on file, aborted.", " "}} + not_posted);
    EXPECT_EQ(company.snapshot(), before);

    take_deposit({{"    77 DEPOT  96.03.15    $250.00", "1"},
                  {"save deposit '    77'", "Y"},
                  {"amount? 250.00", "\t99.5\r"}});
    EXPECT_EQ(deposit(), 99.5);
    // Both entries date from when the cheque was first taken. Applying 99.50 of its 250.00 to a
    // second order adds none.
    EXPECT_EQ(company.ledger_entries().size(), 2U);
}

TEST_F(Deposits, ABankIsChosenWhenThereAreSeveral) {
    company.add_account({.account_number = "100200", .description = "Savings"});
    company.change_special_accounts([](SpecialAccounts& accounts) { accounts.banks[2] = "100200"; });
    Script script = new_deposit("5");
    // The bank is asked for between the cheque number and the amount, hence the insertion after
    // the first step.
    script.insert(script.begin() + 1, {"2. 100200 Savings", "{esc}2"});
    take_deposit(script);
    EXPECT_EQ(company.balance("100200"), 250);
}

TEST_F(Deposits, WhatCannotBePostedIsReportedAndWritesNothing) {
    company.change_special_accounts([](SpecialAccounts& accounts) { accounts.deposits = "999999"; });
    // Taken after the account is changed, so that a difference could come only from the four
    // attempts below.
    const auto before = company.snapshot();
    take_deposit({{"cheque number?", "12{esc}"}});
    take_deposit({{"cheque number?", "\r"}, {"amount?", "5\r"}, {"date?", "\r"}});
    take_deposit(new_deposit("1") + not_posted);
    shared.billto_record = 0;
    // Calls `run` directly, since `take_deposit` would hand the order over again after
    // `billto_record` was cleared.
    run("OEDP", OEDP, not_posted);
    EXPECT_EQ(company.snapshot(), before);
}

TEST_F(Deposits, TheSecondOfTwoClerksOnOneOrderTakesNothing) {
    const auto other_station_takes_one = [&] {
        // The other station opens the same folder and copies `shared`, so it works on the same
        // order. It saves cheque 1 while this clerk is still being asked to confirm cheque 2.
        TestStation other(folder.path());
        other.shared = shared;
        other.run("OEDP", OEDP, new_deposit("1"));
    };
    take_deposit(new_deposit("2", other_station_takes_one) + changed_elsewhere);
    EXPECT_EQ(deposit(), 250);
    EXPECT_EQ(company.receivables("ACME").size(), 1U);
    expect_sound_books(company);
}

TEST_F(Deposits, AnyChangeToTheOrderMeanwhileStopsTheDeposit) {
    const auto meanwhile = [&](const Company::Adjust& edit) {
        // The returned function keeps its own copy of `edit` but reads `order` through `this`, at
        // the moment the step runs.
        return [=, this] { company.change_document(order, edit); };
    };
    const Company::Adjust conflicts[] = {
        [](DocumentHeader& header) { header.comment = "Rush"; },
        [](DocumentHeader& header) { header.status = DocumentStatus::invoice; }};
    for (const auto& conflict : conflicts) {
        order = company.order("BAKER", {{.item = "NUT", .ordered = 1}});
        take_deposit(new_deposit("2", meanwhile(conflict)) + changed_elsewhere);
        EXPECT_TRUE(company.receivables("BAKER").empty());
        EXPECT_EQ(deposit(), 0);
    }

    // A move to `printed_order` is the exception: the deposit is still taken.
    order = company.order("BAKER", {{.item = "NUT", .ordered = 1}});
    take_deposit(new_deposit(
        "3", meanwhile([](DocumentHeader& header) { header.status = DocumentStatus::printed_order; })));
    EXPECT_EQ(deposit(), 250);
}

TEST(DepositList, HoldsWhatRemainsOfEachDeposit) {
    std::vector<Numbered<Receivable>> chain;
    const auto add = [&](ReceivableType type, const std::string& reference, double amount) {
        chain.push_back({.fields = {.transaction_type = type, .reference = reference, .amount = amount}});
    };
    // Payments are set against the deposit with the same reference. Cheque 1 comes to -100 + 100 =
    // 0 and drops out, cheque 2 leaves -80 + 79.5 = -0.5 and is listed as $.50, and the credit
    // note is not listed.
    add(ReceivableType::deposit, "1", -100);
    add(ReceivableType::payment, "1", 100);
    add(ReceivableType::deposit, "2", -80);
    add(ReceivableType::payment, "2", 79.5);
    add(ReceivableType::credit_note, "3", -10);
    const DepositList list = open_deposits(chain);
    EXPECT_THAT(list.deposits, ElementsAre(testing::ResultOf(list_row, testing::EndsWith("      $.50"))));
    EXPECT_FALSE(list.overflowed);

    // Cheques 100 to 368 add 269 open deposits to the one left from cheque 2, which makes 270.
    for (int cheque = 100; cheque < 369; ++cheque) add(ReceivableType::deposit, std::to_string(cheque), -1);
    EXPECT_TRUE(open_deposits(chain).overflowed);
}

}  // namespace
}  // namespace torvanek::order_lines
