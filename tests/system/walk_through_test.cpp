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

/// The keys are those of the README's walk-through: change both together.
TEST(WalkThrough, ANewcomerEntersAnOrderPostsItAndFindsThePrintedInvoice) {
    const WalkStep steps[] = {
        {"Enter or change orders?", {"1"}},
        {"Enter customer code:", {"ANCHOR", "Enter"}},
        {"Enter division:", {"Escape"}},
        {"Are the entries correct", {"Y"}},
        {"Are you invoicing jobs", {"N"}},
        {"Use 'NON' for non stock item.",
         {"CLEAT-6", "Enter", "Enter", "4", "Enter", "Enter", "Enter", "Enter"}},
        {"50.00", {"Escape"}},
        {"Are the entries correct", {"Y"}},
        {"Overall discount %:", {"Escape"}},
        {"6. One step invoice", {"6"}},
        {"What is the first invoice number?", {"Enter"}},
        {"Are the above correct", {"Y"}},
        {"Will print invoices", {"Y"}},
        {"Ready ", {"Space"}},
        {"Enter customer code:", {"Escape"}},
        {"Last print job: printed/LPT1-000001.prn", {"0"}},
    };
    const TemporaryFolder home;
    Tmux tmux({.command = shell_word(TORVANEK_EXECUTABLE) + "; echo status $?; read line",
               .environment = {{"HOME", home.path()}}});
    for (const auto& [sees, keys] : steps) {
        ASSERT_TRUE(tmux.wait_for(sees));
        tmux.press(keys);
    }
    ASSERT_TRUE(tmux.wait_for("status 0"));

    const auto page = lay_out(home.read(".local/share/torvanek/sample/printed/LPT1-000001.prn"));
    ASSERT_EQ(page.size(), 66U);
    const auto line = [&](int number) { return page[number - 1]; };
    const auto amount_on = [&](int number) { return trim(middle(line(number), 86)); };
    EXPECT_EQ(trim(line(3)), "Mar 15/96     5001");
    EXPECT_THAT(line(8), HasSubstr("Anchor Point Marina"));
    EXPECT_THAT(line(28), HasSubstr("4      4       CLEAT-6      Dock cleat, stainless, 6 inch"));
    // Four at 12.50, GST at 7%, provincial tax at 8%, and the total.
    EXPECT_THAT((std::vector{amount_on(28), amount_on(32), amount_on(34), amount_on(54)}),
                testing::ElementsAre("50.00", "3.50", "4.00", "57.50"));
}

}  // namespace
}  // namespace torvanek
