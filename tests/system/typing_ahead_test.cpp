#include <gmock/gmock.h>

#include "tests/support/tmux.h"

namespace torvanek {
namespace {

/// A clerk who knows the screens by heart types the keys of several of them at once, in a real terminal.
struct TypingAhead : testing::Test {
    Tmux station() const {
        return Tmux({.command = shell_word(TORVANEK_EXECUTABLE) + "; echo status $?; read line",
                     .environment = {{"HOME", home.path()}}});
    }

    /// The menu of a fresh sample company, with one invoice printed from an order of ANCHOR.
    void print_an_invoice(Tmux& tmux) const {
        const std::vector<std::pair<std::string, std::vector<std::string>>> steps = {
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
            {"What is the first invoice number? *", {"Enter"}},
            {"Are the above correct", {"Y"}},
            {"Will print invoices", {"Y"}},
            {"Ready ", {"Space"}},
            {"Enter customer code:", {"Escape"}},
        };
        for (const auto& [sees, keys] : steps) {
            ASSERT_TRUE(tmux.wait_for(sees));
            tmux.press(keys);
        }
        ASSERT_TRUE(tmux.wait_for("Last print job: printed/LPT1-000001.prn"));
    }

    std::uintmax_t order_file_size() const { return file_size(home.path() / sample / "IVTOP.RND"); }

    TemporaryFolder home;
    const std::string sample = ".local/share/torvanek/sample";
};

TEST_F(TypingAhead, KeysTypedBeforeTheRemovalAsksAreNotItsAnswer) {
    Tmux tmux = station();
    ASSERT_NO_FATAL_FAILURE(print_an_invoice(tmux));
    const auto with_the_invoice = order_file_size();

    // The menu's choice and the cut-off date are taken; the yes typed with them answers nothing.
    tmux.type("9\rY");
    ASSERT_TRUE(tmux.wait_for("Are you sure you want to continue (y/n)?"));
    tmux.type("N");
    ASSERT_TRUE(tmux.wait_for("Enter number of desired action"));
    EXPECT_EQ(order_file_size(), with_the_invoice);

    // A yes typed once the question is on the screen removes the printed invoice.
    tmux.type("9\r");
    ASSERT_TRUE(tmux.wait_for("Are you sure you want to continue (y/n)?"));
    tmux.type("Y");
    ASSERT_TRUE(tmux.wait_for("Enter number of desired action"));
    EXPECT_LT(order_file_size(), with_the_invoice);
    tmux.type("0");
    ASSERT_TRUE(tmux.wait_for("status 0"));
}

TEST_F(TypingAhead, BatchPostingsNoteLeavesTheFirstFieldItsKeys) {
    Tmux tmux = station();
    ASSERT_TRUE(tmux.wait_for("Enter number of desired action"));
    // Typed before the screen is drawn: the note takes none of them, and each answer lands in its field.
    tmux.type("4SENECA\r\r12\r");
    ASSERT_TRUE(tmux.wait_for("Specify last order number? *"));
    const std::string screen = tmux.capture();
    EXPECT_THAT(screen, testing::HasSubstr("Start with ship to 'SENECA'."));
    EXPECT_THAT(screen, testing::HasSubstr("Stop with ship to 'SENECA'."));
    EXPECT_THAT(screen, testing::HasSubstr("Start with order number '12'."));
    tmux.press({"Escape"});
    ASSERT_TRUE(tmux.wait_for("Enter number of desired action"));
}

}  // namespace
}  // namespace torvanek
