/*
 * Runs the built executable in a tmux terminal with a temporary home folder, and checks how it
 * starts, fails and ends. The tests build their command with the fixture, wait for text on the
 * screen before each key, and finish with a shared check of the exit status and the restored
 * terminal. The waits matter because the program runs on its own, beside the test.
 */
#include <csignal>
#include <cstdlib>

#include <gmock/gmock.h>

#include "platform/files/log_entry.h"
#include "tests/support/lay_out.h"
#include "tests/support/tmux.h"

namespace torvanek {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

/// The executable in a real terminal, for a user who has never run it.
struct StartAndExit : testing::Test {
    // TMPDIR points here, and the check for leftovers needs the folder to exist.
    StartAndExit() { create_directory(home.path() / "tmp"); }

    /// Runs it from a shell that afterwards reports the status, and whether the terminal's modes are back.
    Tmux::Options station(const std::string& arguments = "", int rows = 25) const {
        // The shell notes its own process number and is then replaced by the program, which keeps
        // that number, so a signal sent to it reaches the program itself. The arguments go in
        // unquoted so that a test can pass several, or a redirection.
        const std::string become = "echo $$ > pid; exec " + shell_word(TORVANEK_EXECUTABLE) + " " + arguments;
        // The word printed first shows later whether the old screen came back. The last read keeps
        // the shell alive, so the screen can still be examined.
        return {.command = "cd; echo before; modes=$(stty -g); sh -c " + shell_word(become) +
                           "; echo status $?; [ $modes = $(stty -g) ] && echo same modes; read line",
                .rows = rows,
                .environment = {{"HOME", home.path()}, {"TMPDIR", home.path() / "tmp"}}};
    }

    void expect_clean_end(const Tmux& tmux, int status) const {
        ASSERT_TRUE(tmux.wait_for("status " + std::to_string(status) + "\nsame modes"));
        EXPECT_THAT(tmux.capture(), StartsWith("before\n"));
        // The alternate screen is off and the cursor is visible.
        EXPECT_EQ(tmux.query("#{alternate_on} #{cursor_flag}"), "0 1");
    }

    void expect_nothing_left() const {
        // A log without entries still has a head, so the file is compared with an encoded empty
        // one. The size is passed along to keep any zero bytes.
        const std::vector<std::byte> no_entries = encode_head({});
        EXPECT_EQ(home.read(sample + "UPDATES.LOG"),
                  std::string(reinterpret_cast<const char*>(no_entries.data()), no_entries.size()));
        EXPECT_TRUE(is_empty(home.path() / "tmp"));
    }

    TemporaryFolder home;
    const std::string sample = ".local/share/torvanek/sample/";
};

TEST_F(StartAndExit, TheSampleCompanyOpensOnItsMenuAndExits) {
    Tmux tmux(station());
    ASSERT_TRUE(tmux.wait_for("Birchmere Marine Supply Ltd."));
    tmux.press({"d", "Right", "Enter"});
    ASSERT_TRUE(tmux.wait_for("March 16, 1996"));
    tmux.press({"p", "F4", "Enter"});
    ASSERT_TRUE(tmux.wait_for("Montréal branch"));
    tmux.type("0");
    expect_clean_end(tmux, 0);
    expect_nothing_left();
}

TEST_F(StartAndExit, AllOfTheMenuCanBeReadOn24RowsAndASignalEndsItCleanly) {
    Tmux tmux(station("", 24));
    ASSERT_TRUE(tmux.wait_for("F12 Shell"));
    EXPECT_THAT(tmux.row(1), HasSubstr("March 15, 1996"));
    EXPECT_THAT(tmux.row(24), HasSubstr("F2 Look up"));

    // The number was written before the program started, so the file is there once the menu shows.
    ASSERT_EQ(kill(std::stoi(home.read("pid")), SIGTERM), 0);
    // The shell reports 128 plus the signal's number, which makes 143 for SIGTERM.
    expect_clean_end(tmux, 128 + SIGTERM);
    expect_nothing_left();
}

TEST_F(StartAndExit, TwoStationsStartAtOnceOnANewFolder) {
    // Both shells poll for a file that is written only after both terminals exist, so the programs
    // start within moments of each other and compete to create the folder.
    const std::string together = "until [ -e ~/go ]; do sleep 0.01; done; ";
    Tmux::Options options = station();
    options.command.insert(0, together);
    Tmux first(options), second(options);
    home.write("go", "");
    for (Tmux* tmux : {&first, &second}) {
        ASSERT_TRUE(tmux->wait_for("Kingston warehouse"));
        tmux->type("0");
        expect_clean_end(*tmux, 0);
    }
    // Five records of 22 bytes make 110; terms added by both stations would make the file longer.
    constexpr int terms_and_header = 5, terms_length = 22;
    EXPECT_EQ(home.read(sample + "ARTERM.RND").size(), terms_and_header * terms_length);
    expect_nothing_left();
}

TEST_F(StartAndExit, AFailureIsReportedOnTheRestoredTerminal) {
    // The length is given because the text would otherwise end at the zero byte.
    home.write("books/SYSPARAM.RND", std::string("\3\0", 2));
    Tmux tmux(station("books"));
    expect_clean_end(tmux, 1);
    EXPECT_THAT(tmux.row(3), StartsWith("Error code   63 occured at line "));
    EXPECT_THAT(tmux.row(4), StartsWith("SYSPARAM.RND is damaged"));
}

TEST_F(StartAndExit, TheSentenceOfAFailureBreaksAtAWord) {
    // A first run creates the other files, so that removing one leaves files that refer to it.
    Tmux founding(station());
    ASSERT_TRUE(founding.wait_for("Kingston warehouse"));
    founding.type("0");
    expect_clean_end(founding, 0);
    std::filesystem::remove(home.path() / sample / "SYSPARAM.RND");

    Tmux tmux(station());
    expect_clean_end(tmux, 1);
    // Whole rows are compared, so a word carried to the wrong row fails the test.
    EXPECT_EQ(tmux.row(4), "SYSPARAM.RND is missing: other files refer to it. This file alone from the");
    EXPECT_EQ(tmux.row(5), "latest backup will do: only founding and the upkeep of the suite write it, and");
    EXPECT_EQ(tmux.row(6), "restoring the folder throws away every document since.");
}

TEST_F(StartAndExit, APrinterCommandThatFailsIsNotReadyUntilTheClerkGivesTheJobUp) {
    // The command keeps what it is sent before it fails, and appends, so each try leaves its own
    // copy.
    Tmux tmux(station("--start OEFM --set 'lpt1=|cat >>grid; echo Offline; exit 1'"));
    ASSERT_TRUE(tmux.wait_for("Enter number of desired action:"));
    tmux.type("1");
    ASSERT_TRUE(tmux.wait_for("Would you like to continue"));
    tmux.type("y");
    tmux.press({"Enter", "Enter", "Enter"});
    ASSERT_TRUE(tmux.wait_for("Is the above correct"));
    tmux.type("y");
    ASSERT_TRUE(tmux.wait_for("Ready Word Processing Printer."));
    tmux.type(" ");

    const std::string message = "Printer is not ready. <space> retries, <esc> gives up.";
    // Whole blocks of 66 rows are counted: 132 rows are two tries.
    const auto grids = [&] { return std::ssize(lay_out(home.read(sample + "grid"))) / 66; };
    ASSERT_TRUE(tmux.wait_for(message));
    EXPECT_THAT(tmux.row(24), HasSubstr("Offline (exit status 1)."));
    EXPECT_THAT(tmux.row(25), HasSubstr(message));
    EXPECT_EQ(grids(), 1);
    tmux.type(" ");
    // The message of the first try may still be showing, so the second copy is awaited before the
    // message.
    ASSERT_TRUE(tmux.wait_until([&] { return grids() == 2; }));
    ASSERT_TRUE(tmux.wait_for(message));
    tmux.press({"Escape"});
    ASSERT_TRUE(tmux.wait_for("Enter number of desired action:"));
    EXPECT_THAT(tmux.row(24), testing::Not(HasSubstr("Offline")));
    EXPECT_EQ(tmux.row(25), "");
    tmux.type("7");
    ASSERT_TRUE(tmux.wait_for("F12 Shell"));
    tmux.type("0");
    expect_clean_end(tmux, 0);
    // Still two, so giving up did not send the job again.
    EXPECT_EQ(grids(), 2);
}

TEST_F(StartAndExit, BadInputGetsOneLineAndWritesNothing) {
    // The shell interprets these arguments, so the third really holds a line break, which the
    // report must show as a question mark to stay on one line.
    const std::pair<std::string, std::string> cases[] = {
        {"--set user_level=9 < /dev/null", "torvanek: standard input and output must be a terminal"},
        {"--set current_division=7", "torvanek: --set current_division=7: the company has no division '7'"},
        {"--set \"$(printf 'a\\nb=1')\"", "torvanek: --set a?b=1: there is no setting 'a?b'"},
        {"nowhere", "torvanek: nowhere: No such file or directory"},
    };
    for (const auto& [arguments, line] : cases) {
        Tmux tmux(station(arguments));
        expect_clean_end(tmux, 2);
        EXPECT_THAT(tmux.row(2), StartsWith(line));
        // The sample company would be created under this folder, so its absence shows that nothing
        // was written.
        EXPECT_FALSE(home.has(".local"));
    }
}

}  // namespace
}  // namespace torvanek
