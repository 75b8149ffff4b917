/*
 * Runs the key_echo program in a real terminal window under tmux and checks what a user would see.
 * Keys are pressed from outside, and the program's screen shows their codes. Every way out,
 * whether by a key, a signal, a crash or a hang-up, must leave the terminal usable, and most of
 * these are compared with its state before the start. Because the program works on its own time, a
 * test waits for a text to appear before it takes the next step.
 */
#include <chrono>
#include <csignal>
#include <thread>

#include <gmock/gmock.h>

#include "platform/text.h"
#include "tests/support/tmux.h"

namespace torvanek {
namespace {

using testing::HasSubstr;
using testing::Not;

/// `key_echo` in a window, between two looks at the terminal's modes.
class RealTerminal : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(tmux.wait_for("Last cells")); }

    // Reads the process number from row 1, so it works while the program's own screen is showing.
    pid_t process() const { return std::stoi(tmux.row(1).substr(std::string_view("Process").size())); }

    void expect_restored(int status) {
        ASSERT_TRUE(tmux.wait_for("Finished"));
        EXPECT_EQ(tmux.row(1), "Earlier output");
        EXPECT_THAT(tmux.capture(), HasSubstr("Status " + std::to_string(status) + "\nSame modes\n"));
        // Back on the normal screen, with the cursor visible and line wrapping on.
        EXPECT_EQ(tmux.query("#{alternate_on} #{cursor_flag} #{wrap_flag}"), "0 1 1");
    }

    // With a trap that does nothing the outer shell survives Control-C, while the program still
    // starts with the default action, which an ignored signal would not allow. The modes from stty
    // are saved before and compared after. The final read keeps the window open for the checks.
    Tmux tmux{{.command =
                   "trap : INT; ulimit -c 0; echo Earlier output; modes=$(stty -g); " + shell_word(KEY_ECHO) +
                   "; echo Status $?; [ $modes = $(stty -g) ] && echo Same modes; echo Finished; read line",
               .rows = 24,
               .environment = {{"SHELL", "/bin/sh"}, {"PS1", "Prompt>"}}}};
};

TEST_F(RealTerminal, ReadsKeysInOrderAndIsRestoredAtExit) {
    EXPECT_EQ(tmux.row(2), "╔═╗ Second row");
    EXPECT_EQ(tmux.query("#{cursor_flag}"), "0");
    // Control-S must arrive as key 19. If the terminal kept its flow control, it would stop the
    // output instead.
    tmux.press({"x", "Up", "F2", "C-s", "Enter", "BSpace", "Escape"});
    ASSERT_TRUE(tmux.wait_for("Keys 120 256 266 19 13 8 27"));
    tmux.type("q");
    expect_restored(0);
}

TEST_F(RealTerminal, IsRestoredAfterSigterm) {
    kill(process(), SIGTERM);
    // A handled signal gives its own number as the status, here 15. The crash below gives 128 +
    // SIGABRT, as a shell reports a program that the signal killed.
    expect_restored(SIGTERM);
}

TEST_F(RealTerminal, IsRestoredAfterControlCDuringLongWork) {
    tmux.type("w");
    ASSERT_TRUE(tmux.wait_for("Working"));
    tmux.press({"C-c"});
    expect_restored(SIGINT);
}

TEST_F(RealTerminal, IsRestoredAfterACrash) {
    tmux.type("a");
    expect_restored(128 + SIGABRT);
}

TEST_F(RealTerminal, EscapeHaltsLongWorkAndKeepsTheKeysTypedBeforeIt) {
    tmux.press({"w", "Up", "x", "Escape"});
    EXPECT_TRUE(tmux.wait_for("Stopped"));
    // Up and x were typed during the work and are kept; the Escape that stopped it is used up and
    // not listed.
    EXPECT_TRUE(tmux.wait_for("Keys 119 256 120"));
}

TEST_F(RealTerminal, Row25CanBeReadIn24Rows) {
    tmux.type("m");
    // Row 25 takes the place of the window's last row, which moves the others up by one, so row 2
    // shows at the top until the message is cleared.
    ASSERT_TRUE(tmux.wait_until([&] { return tmux.row(24) == "Message"; }));
    EXPECT_EQ(tmux.row(1), "╔═╗ Second row");
    tmux.type("c");
    ASSERT_TRUE(tmux.wait_until([&] { return tmux.row(24) == blanks(70) + "Last cells"; }));
    EXPECT_THAT(tmux.row(1), HasSubstr("Process"));
}

TEST_F(RealTerminal, ASmallWindowIsAskedToGrowTakesNoKeysAndIsThenRepainted) {
    tmux.resize(10, 60);
    ASSERT_TRUE(tmux.wait_for("Please enlarge this window"));
    tmux.press({"x"});
    // Time for the station to read the key while the window is still small.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    tmux.resize(30, 100);
    ASSERT_TRUE(tmux.wait_for("Last cells"));
    EXPECT_THAT(tmux.capture(), Not(HasSubstr("enlarge")));
    tmux.type("y");
    ASSERT_TRUE(tmux.wait_for("Keys 121"));
    // 120 is the x typed while the window was too small; it must not turn up later.
    EXPECT_THAT(tmux.row(3), Not(HasSubstr("120")));
}

TEST_F(RealTerminal, IsLentToAShellAndTakenBackEvenWhenThatIsKilled) {
    tmux.press({"F12"});
    ASSERT_TRUE(tmux.wait_for("Earlier output\nGreeting\nPrompt>"));
    tmux.type("echo $((6 * 7))\r");
    ASSERT_TRUE(tmux.wait_for("echo $((6 * 7))\n42\nPrompt>"));
    // A killed shell cannot put the terminal's modes back, so the station has to do it. The 274 is
    // the F12 that opened the shell, shown once the station is back.
    tmux.type("kill -KILL $$\r");
    ASSERT_TRUE(tmux.wait_for("Keys 274"));
    tmux.type("q");
    expect_restored(0);
}

TEST_F(RealTerminal, SigtermEndsTheShellToo) {
    // Taken before F12, because the shell's screen then covers the row with the number.
    const pid_t station = process();
    tmux.press({"F12"});
    ASSERT_TRUE(tmux.wait_for("Prompt>"));
    kill(station, SIGTERM);
    expect_restored(SIGTERM);
}

TEST(Suspending, GivesTheTerminalBackUntilTheStationIsInFrontAgain) {
    // An interactive shell has job control, which Control-Z and fg need.
    Tmux tmux({.command = "sh -i", .environment = {{"PS1", "Prompt>"}}});
    ASSERT_TRUE(tmux.wait_for("Prompt>"));
    tmux.type(shell_word(KEY_ECHO) + "\r");
    ASSERT_TRUE(tmux.wait_for("Last cells"));
    tmux.press({"C-z"});
    ASSERT_TRUE(tmux.wait_for("Stopped"));
    EXPECT_EQ(tmux.query("#{alternate_on} #{cursor_flag}"), "0 1");
    tmux.type("fg\r");
    ASSERT_TRUE(tmux.wait_for("Last cells"));
    tmux.type("x");
    EXPECT_TRUE(tmux.wait_for("Keys 120"));
}

TEST(HangingUp, EndsTheStationInOrder) {
    const TemporaryFolder folder;
    const std::string status = shell_word((folder.path() / "status").string());
    // The outer shell ignores the hang-up so that it lives to write the status. The station
    // inherits that, and must still notice the hang-up and end with its number.
    Tmux tmux({.command = "trap '' HUP; " + shell_word(KEY_ECHO) + "; echo $? >" + status});
    ASSERT_TRUE(tmux.wait_for("Last cells"));
    tmux.hang_up();
    EXPECT_TRUE(tmux.wait_until([&] { return folder.read("status") == std::to_string(SIGHUP) + "\n"; }));
}

}  // namespace
}  // namespace torvanek
