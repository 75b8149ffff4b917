/*
 * Plays scripted keys against the charge grid under its two sets of rules, line_entry_charges and
 * posting_charges, and compares the charges that come back. The fixture writes a small ledger, and
 * each test sets up the charge lines and tax codes of `order` before it calls edit. A script step
 * pairs a text on the screen with the keys typed at it.
 */
#include "dialogs/charge_grid.h"

#include "platform/files/update.h"
#include "platform/number_text.h"
#include "tests/support/test_station.h"

namespace torvanek {
namespace {

using testing::ElementsAre;

struct Charges : EmptyBooksTest {
    Charges() {
        Update update(station.files, {glaccts, glindex});
        // 400100 has two budget slots, of which the order's division 01 matches only the second.
        // 400300 has none, and the one slot of 400310 names no division; both are there to be
        // refused.
        for (const Account& account :
             {Account{.account_number = "100100", .description = "Bank", .account_type = "A"},
              Account{.account_number = "400100",
              .description = "Freight",
              .account_type = "R",
              .account_flag = "S",
              .budget_slots = {{{"02", "05", 2}, {"01", "07", 3}}}},
              Account{.account_number = "400200",
              .description = "Handling",
              .account_type = "R",
              .budget_slots = {{{"01", "01", 4}}}},
              Account{.account_number = "400300", .description = "Storage", .account_type = "R"},
              Account{.account_number = "400310",
              .description = "Storage, any division",
              .account_type = "R",
              .budget_slots = {{{"", "", 5}}}}}) {
            // The account is appended first, because its index entry needs the record number that
            // append returns.
            glindex.append({account.account_number.str(), glaccts.append(account)});
        }
        update.commit();
    }

    /// Each charge as a line of text.
    std::vector<std::string> edit(const ChargeGridRules& rules, const Script& script) {
        const auto charges = play(
            script, [&] { return edit_charges(station, rules, order, charges_of(glindex, glaccts, order)); });
        std::vector<std::string> texts;
        for (const auto& [line, description, flag] : charges) {
            // number_text brings its own leading blank or minus sign, so no separator is added:
            // 12.5, 8 and 7 read " 12.5 8 7", and an amount of -3 follows the profit centre
            // directly, as in "0101-3".
            texts.push_back(description.trimmed() + flag.trimmed() + " " + line.charge_division.str() +
                            line.charge_profit_center.str() + number_text(line.charge_amount.value()) +
                            number_text(line.charge_tax1_percent.value()) +
                            number_text(line.charge_tax2_percent.value()));
        }
        return texts;
    }

    GLINDEX glindex{station};
    GLACCTS glaccts{station};
    // These rates, 8 and 7, differ from those of the ready-made lines below, so a result shows
    // whether a line kept its own percents or took the order's.
    DocumentHeader order{.division = "01",
                         .profit_center = "01",
                         .tax1_code = "E",
                         .tax1_rate = 8,
                         .tax2_code = "E",
                         .tax2_rate = 7};
    const ChargeLine freight{"400100", "02", "05", 10, 1, 2};
    const ChargeLine handling{"400200", "01", "01", 20, 3, 4};
    const Step confirm = {"orrect (y/n)", "Y"};
};

TEST_F(Charges, NewLinesTakeTheAccountsDivisionAndTheOrdersRates) {
    const auto refused = [&] { EXPECT_EQ(text_at({21, 3}, 14), "****** \xB3      "); };
    // 100100 is not taken, and 400100 is typed in its place. On the second line a tab empties the
    // first percent, which then counts as 0, and the second is retyped as 5.
    EXPECT_THAT(edit(line_entry_charges, {{"PST %", "\r100100\r"},
                                          {"", "400100\r12.5\r\r\r", refused},
                                          {"12.50", "400200\r-3\r\t\r\t5\r{esc}"},
                                          {"Are the entries correct", "Y"}}),
                ElementsAre("FreightS 0107 12.5 8 7", "Handling 0101-3 0 5"));
    EXPECT_EQ(text_at({21, 45}, 33), "01 \xB3 07 \xB3    12.50\xB3  8.00 \xB3  7.00");
}

TEST_F(Charges, AnAccountThatLeftTheLedgerIsDropped) {
    // 999999 is not in the ledger, so its line drops out together with the blank one and only
    // Handling comes back.
    order.charge_lines = {ChargeLine{"999999", "01", "01", 5}, ChargeLine::blank(), handling};
    EXPECT_THAT(edit(posting_charges, {{"Handling", "{esc}"}, confirm}), ElementsAre("Handling 0101 20 3 4"));
    EXPECT_EQ(text_at({18, 3}, 6), "400200");
}

TEST_F(Charges, LineEntryMovesAndDeletes) {
    order.charge_lines = {freight, handling, freight};
    // Both freight lines are deleted, the last one after an N has led back into the grid. The
    // handling line is then retyped as 400100: it keeps its 20, 3 and 4 but takes that account's
    // 01 07.
    EXPECT_THAT(edit(line_entry_charges, {{"", "{up}{down}{down}{down}{f6}{f6}{up}{up}{esc}"},
                                          {"correct", "N{f6}\t400100{esc}"},
                                          confirm}),
                ElementsAre("FreightS 0107 20 3 4"));
}

TEST_F(Charges, LineEntryOffersAFigureThatIsNotANumberAsEmptyToBeTypedAnew) {
    ChargeLine damaged = freight;
    // Eight bytes with every bit set read as a NaN in an IEEE 754 double.
    damaged.charge_amount = std::bit_cast<Double>(std::array<char, 8>{-1, -1, -1, -1, -1, -1, -1, -1});
    order.charge_lines = {damaged, handling, ChargeLine::blank()};
    EXPECT_THAT(edit(line_entry_charges, {{"", "\r\t15\r\r\r{esc}"}, {"Are the entries correct", "Y"}}),
                ElementsAre("FreightS 0205 15 1 2", "Handling 0101 20 3 4"));
}

TEST_F(Charges, BothRefuseFiguresThatPostingCannotTakeAndPostingDropsAnUnfinishedLine) {
    order.charge_lines[0] = freight;
    const auto refused_figures = [&](const ChargeGridRules& rules) {
        // Each figure is tried just outside its limit and then on it: 1000000 and 999999, 101 and
        // 100, -1 and 0. The space answers the message and the tab clears the refused figure. The
        // last line is left with only its account typed.
        return edit(rules, {{"", "\r\t1000000\r"},
                            {"The amount may be at most 999999.", " \t999999\r\t101\r"},
                            {"The tax percent must be from 0 to 100.", " \t100\r\t-1\r"},
                            {"The tax percent must be from 0 to 100.", " \t0\r400200{esc}"},
                            confirm});
    };
    // Passing over the account sets the division anew under the posting rules, giving 01 07, while
    // line entry keeps the line's own 02 05. The unfinished line survives only in line entry, with
    // zero percents instead of the order's 8 and 7.
    EXPECT_THAT(refused_figures(posting_charges), ElementsAre("FreightS 0107 999999 100 0"));
    EXPECT_THAT(refused_figures(line_entry_charges),
                ElementsAre("FreightS 0205 999999 100 0", "Handling 0101 0 0 0"));
}

TEST_F(Charges, BothRefuseAnAccountThatHasNoBudgetSlotToPostTo) {
    for (const ChargeGridRules* rules : {&line_entry_charges, &posting_charges}) {
        // After both refusals the same line takes 400200, whose slot is for 01 01. The amount is
        // passed over and stays 0, and the order's rates fill the percents.
        EXPECT_THAT(edit(*rules, {{"", "400300\r"},
                                  {"No budget is set up for account 400300.", " 400310\r"},
                                  {"No budget is set up for account 400310.", " 400200\r\r\r\r{esc}"},
                                  confirm}),
                    ElementsAre("Handling 0101 0 8 7"));
    }
}

TEST_F(Charges, TaxCodesDecideWhichPercentsAreAsked) {
    order.charge_lines = {freight, handling, handling};
    order.tax1_code = "12345";
    order.tax2_code = "I";
    EXPECT_EQ(edit(line_entry_charges, {{"", "\r\r\t6\r{esc}"}, confirm})[0], "FreightS 0205 10 0 6");
    EXPECT_EQ(edit(posting_charges, {{"", enter(6)}, confirm})[2], "Handling 0101 20 0 4");
    order.tax2_code = "EXEMPT";
    // With EXEMPT the second percent falls to 0 as well. It was 4 again at the start, since edit
    // does not store its result in `order`.
    EXPECT_EQ(edit(posting_charges, {{"", enter(6)}, confirm})[2], "Handling 0101 20 0 0");
}

}  // namespace
}  // namespace torvanek
