/*
 * Runs batch files through SystemShell and checks their exit status, their surroundings and
 * whether they are run at all. A ScriptRun says separately if the file was trusted and what status
 * it gave, so a refusal is not confused with a failure. The later tests plant files with various
 * owners, modes and kinds, and look for a result file to see whether the script really ran.
 */
#include "platform/shell.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "tests/support/clerks.h"
#include "tests/support/scripted_terminal.h"
#include "tests/support/temporary_folder.h"

namespace torvanek {
namespace {

class BatchFile : public testing::Test {
protected:
    std::optional<int> run(const std::string& script) {
        folder.write("LOCAL1.BAT", script);
        return shell().run_script(folder.path() / "LOCAL1.BAT", "").status;
    }

    // A new shell for each call, so nothing carries over from one run to the next.
    SystemShell shell() { return {terminal, company.path()}; }

    TemporaryFolder folder;
    TemporaryFolder company;
    ScriptedTerminal terminal;
};

TEST_F(BatchFile, RunsInItsFolderAndGivesItsExitStatus) {
    // The relative $0 and the result file both show that the script was started from inside its
    // own folder.
    EXPECT_EQ(run("echo $0 >result"), 0);
    EXPECT_EQ(folder.read("result"), "./LOCAL1.BAT\n");
    EXPECT_EQ(run("exit 3"), 3);
    const ScriptRun missing = shell().run_script(folder.path() / "missing" / "LOCAL1.BAT", "");
    // A file that is not there is no reason for mistrust; the empty status alone tells that
    // nothing ran.
    EXPECT_TRUE(missing.trusted);
    EXPECT_EQ(missing.status, std::nullopt);
}

TEST_F(BatchFile, InheritsNoOpenFile) {
    // Opened without O_CLOEXEC, so a child would inherit it unless the shell sees to it. The
    // leading "!" in the script turns grep finding nothing into status 0.
    const int descriptor = open((folder.path() / "IVTOP.RND").c_str(), O_RDWR | O_CREAT, 0600);
    EXPECT_EQ(run("! ls -l /proc/$$/fd | grep -q IVTOP"), 0);
    close(descriptor);
}

TEST_F(BatchFile, ControlCEndsTheChildButNotTheStation) {
    // The script interrupts its parent and itself. The test going on at all shows that the parent
    // survived.
    EXPECT_NE(run("kill -INT $PPID $$; sleep 1"), 0);
}

TEST_F(BatchFile, RunsOnlyAPlainFileOfItsOwnThatOnlyItsOwnerCanWriteOrOfRootsOrTheFolderOwnersForAClerk) {
    if (!Clerks::can_act()) GTEST_SKIP() << "Only root can act as the clerks of a shared folder here.";
    // Clerk b owns the company folder; clerk a and root choose the batch files.
    Clerks::share(folder.path());
    Clerks::share(company.path(), Clerks::b);
    // Runs the script as the given clerk, or as root when there is none. The old result is removed
    // first, since it would otherwise pass for the output of a script that was refused.
    const auto runs_for = [&](std::optional<uid_t> clerk) {
        std::filesystem::remove(folder.path() / "result");
        const auto run = [&] { return shell().run_script(folder.path() / "NETWORK1.BAT", "").trusted; };
        const bool trusted = clerk ? Clerks::as(*clerk, run) : run();
        // It ran with the rights of the one who chose it.
        EXPECT_EQ(folder.read("result"), trusted ? std::to_string(clerk.value_or(0)) + "\n" : "");
        return trusted;
    };
    struct Case {
        const char* planted;
        uid_t owner;
        mode_t mode;
        bool runs_for_a;
        bool runs_for_root;
    };
    // Root's file runs for both. One of the company folder's owner runs for clerk a but not for
    // root, and just when clerk a can read it.
    for (const Case& each : {Case{"clerk a's own", Clerks::a, 0644, true, false},
                             {"writable by its group", Clerks::a, 0664, false, false},
                             {"writable by all", Clerks::a, 0646, false, false},
                             {"root's", 0, 0644, true, true},
                             {"the folder owner's", Clerks::b, 0644, true, false},
                             {"the folder owner's, that clerk a cannot read", Clerks::b, 0600, false, false},
                             {"an outsider's", Clerks::outsider, 0644, false, false}}) {
        folder.write("NETWORK1.BAT", "id -u >>result");
        Clerks::give(folder.path() / "NETWORK1.BAT", each.owner);
        ASSERT_EQ(chmod((folder.path() / "NETWORK1.BAT").c_str(), each.mode), 0);
        EXPECT_EQ(runs_for(Clerks::a), each.runs_for_a) << each.planted;
        EXPECT_EQ(runs_for(std::nullopt), each.runs_for_root) << each.planted;
    }
}

TEST_F(BatchFile, NeverRunsOneThatOthersCanWriteALinkOrAFileThatIsNotPlain) {
    for (const auto& [mode, trusted] : {std::pair{0644, true}, {0664, false}, {0646, false}}) {
        folder.write("LOCAL1.BAT", "true");
        ASSERT_EQ(chmod((folder.path() / "LOCAL1.BAT").c_str(), mode), 0);
        EXPECT_EQ(shell().run_script(folder.path() / "LOCAL1.BAT", "").trusted, trusted) << mode;
    }
    // Opening a pipe for reading normally waits for a writer, and there is none here: a shell that
    // did so would hang the test.
    ASSERT_EQ(mkfifo((folder.path() / "pipe.BAT").c_str(), 0600), 0);
    EXPECT_FALSE(shell().run_script(folder.path() / "pipe.BAT", "").trusted);

    // Whoever can write the folder chooses where a link in it leads: here, to a file of the user's own.
    folder.write("notes.txt", "echo ran >>result");
    // The target is a plain file that would pass if it were named directly, so the refusal is due
    // to the link alone.
    std::filesystem::create_symlink("notes.txt", folder.path() / "LOCAL2.BAT");
    EXPECT_FALSE(shell().run_script(folder.path() / "LOCAL2.BAT", "").trusted);
    EXPECT_FALSE(folder.has("result"));
}

}  // namespace
}  // namespace torvanek
