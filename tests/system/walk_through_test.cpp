/*
 * Drives the real executable in a tmux terminal, each time in a new home folder so that it starts
 * with a fresh sample company. A walk is a table of what must appear and which keys then to press.
 * Several walks are played in one session, so each has to leave off where the next begins, and the
 * last has to leave the menu. The first test goes on to read the printed page, while the second
 * asks only that each screen is reached and the exit status is 0.
 */
#include <gmock/gmock.h>

#include "platform/text.h"
#include "tests/support/lay_out.h"
#include "tests/support/tmux.h"

namespace torvanek {
namespace {

using testing::HasSubstr;

struct WalkStep {
    std::string sees;
    /// As tmux names them; any other word is typed.
    std::vector<std::string> keys;
};

using Walk = std::vector<WalkStep>;

/// From the menu to the options at the end of line entry.
const Walk order_entered = {
    {"Enter or change orders?", {"1"}},
    {"Enter customer code:", {"ANCHOR", "Enter"}},
    {"Enter division:", {"Escape"}},
    {"Are the entries correct", {"Y"}},
    {"Are you invoicing jobs", {"N"}},
    {"Use 'NON' for non stock item.", {"CLEAT-6", "Enter", "Enter", "4", "Enter", "Enter", "Enter", "Enter"}},
    {"50.00", {"Escape"}},
    {"Are the entries correct", {"Y"}},
    {"Overall discount %:", {"Escape"}},
};

/// Takes the executable, on a new sample company, through the steps and out of the menu.
void walk(const TemporaryFolder& home, const std::vector<Walk>& walks) {
    // The shell shows the exit status after the program ends, then waits at read, which keeps the
    // terminal open long enough for the last check to see it.
    Tmux tmux({.command = shell_word(TORVANEK_EXECUTABLE) + "; echo status $?; read line",
               .environment = {{"HOME", home.path()}}});
    for (const Walk& steps : walks) {
        for (const auto& [sees, keys] : steps) {
            // A failed ASSERT leaves only this function. A caller that goes on to use the results
            // has to wrap the call in ASSERT_NO_FATAL_FAILURE, as the first test does.
            ASSERT_TRUE(tmux.wait_for(sees));
            tmux.press(keys);
        }
    }
    ASSERT_TRUE(tmux.wait_for("status 0"));
}

/// The keys are those of the README's walk-through: change both together.
TEST(WalkThrough, ANewcomerEntersAnOrderPostsItAndFindsThePrintedInvoice) {
    // Takes over at the options where order_entered stops. The 0 is pressed only once the menu
    // names the print job, so the file is there to be read afterwards.
    const Walk posted_and_printed = {
        {"6. One step invoice", {"6"}},
        {"What is the first invoice number?", {"Enter"}},
        {"Are the above correct", {"Y"}},
        {"Will print invoices", {"Y"}},
        {"Ready ", {"Space"}},
        {"Enter customer code:", {"Escape"}},
        {"Last print job: printed/LPT1-000001.prn", {"0"}},
    };
    const TemporaryFolder home;
    ASSERT_NO_FATAL_FAILURE(walk(home, {order_entered, posted_and_printed}));

    const auto page = lay_out(home.read(".local/share/torvanek/sample/printed/LPT1-000001.prn"));
    // One page is 66 lines, so this also fails if a second page was printed.
    ASSERT_EQ(page.size(), 66U);
    // Lines are numbered from 1, as on paper, while the vector counts from 0.
    const auto line = [&](int number) { return page[number - 1]; };
    const auto amount_on = [&](int number) { return trim(middle(line(number), 86)); };
    EXPECT_EQ(trim(line(3)), "Mar 15/96     5001");
    EXPECT_THAT(line(8), HasSubstr("Anchor Point Marina"));
    EXPECT_THAT(line(28), HasSubstr("4      4       CLEAT-6      Dock cleat, stainless, 6 inch"));
    // Four at 12.50, GST at 7%, provincial tax at 8%, and the total.
    EXPECT_THAT((std::vector{amount_on(28), amount_on(32), amount_on(34), amount_on(54)}),
                testing::ElementsAre("50.00", "3.50", "4.00", "57.50"));
}

TEST(WalkThrough, EachOfTheTwentyProgramsStartsAndLeadsBackToTheMenu) {
    const std::string menu = "Order Entry and Invoicing Menu";
    const std::string pricing = "Special Pricing Menu";
    const std::string reports = "Invoicing Reports Menu";
    // The order is saved and then called up twice for ANCHOR: once to reach the cheque question,
    // which Escape leaves, and once to be invoiced and posted. It needs the order that
    // order_entered has just typed in.
    const Walk deposited_and_posted = {
        {"Save order", {"2"}},
        {"Enter customer code:", {"ANCHOR", "Enter", "F4", "Enter"}},
        {"Process invoice", {"5"}},
        {"What is the cheque number?", {"Escape"}},
        {"Enter customer code:", {"ANCHOR", "Enter", "F4", "Enter"}},
        {"Process invoice", {"2"}},
        {"Invoice number", {"Escape"}},
        {"Correct", {"Y"}},
        {"Acct #", {"Escape"}},
        {"(y/n)?", {"Y"}},
        {"Wish to post", {"Y"}},
        {"Print this", {"N", "N"}},
        {"Enter customer code:", {"Escape"}},
    };
    // Each program is entered from the menu and left with Escape. Waiting for the menu's title
    // before the next choice is what proves that the program led back.
    const Walk main_programs = {
        {menu, {"3"}}, {"Pick Slips, Packing Slips, and Confirmations", {"Escape"}},
        {menu, {"4"}}, {"No backorders", {"Space", "Escape"}},
        {menu, {"5"}}, {"Please specify", {"Escape"}},
        {menu, {"8"}}, {"(M)aster menu", {"Escape"}},
        {menu, {"I"}}, {"Utilities Menu", {"Escape"}},
    };
    // The closing 6 leaves the pricing menu. That it leads to the main menu is checked by the
    // first step of report_programs.
    const Walk pricing_programs = {
        {menu, {"6"}},
        {pricing, {"1"}},
        {"Start Product", {"Escape"}},
        {pricing, {"2"}},
        {"Page", {"Escape"}},
        {pricing, {"3"}},
        {"Specify bill to code to start", {"Escape"}},
        {pricing, {"4"}},
        {"Please specify", {"Escape"}},
        {pricing, {"5"}},
        {"Please specify", {"Escape"}},
        {pricing, {"6"}},
    };
    // This walk has to be the last, because after 9 has led back to the main menu its 0 ends the
    // program.
    const Walk report_programs = {
        {menu, {"7"}},
        {reports, {"1"}},
        {"Outstanding Orders Report", {"Escape"}},
        {reports, {"3"}},
        {"Orders Booked Report", {"Escape"}},
        {reports, {"5"}},
        {"Order Backlog Report", {"Escape"}},
        {reports, {"6"}},
        {"Returns Reporting", {"Escape"}},
        {reports, {"7"}},
        {"Reference Sheets", {"Escape"}},
        {reports, {"8"}},
        {"Modify duty rebates data base", {"Escape"}},
        {reports, {"9"}},
        {menu, {"0"}},
    };
    // The temporary folder lives until the end of this whole statement, so it outlasts the session
    // that uses it.
    walk(TemporaryFolder(),
         {order_entered, deposited_and_posted, main_programs, pricing_programs, report_programs});
}

}  // namespace
}  // namespace torvanek
