#include "platform/shell.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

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

    SystemShell shell() { return {terminal, company.path()}; }

    TemporaryFolder folder;
    TemporaryFolder company;
    ScriptedTerminal terminal;
};

TEST_F(BatchFile, RunsInItsFolderAndGivesItsExitStatus) {
    EXPECT_EQ(run("echo $0 >result"), 0);
    EXPECT_EQ(folder.read("result"), "./LOCAL1.BAT\n");
    EXPECT_EQ(run("exit 3"), 3);
    const ScriptRun missing = shell().run_script(folder.path() / "missing" / "LOCAL1.BAT", "");
    EXPECT_TRUE(missing.trusted);
    EXPECT_EQ(missing.status, std::nullopt);
}

TEST_F(BatchFile, InheritsNoOpenFile) {
    const int descriptor = open((folder.path() / "IVTOP.RND").c_str(), O_RDWR | O_CREAT, 0600);
    EXPECT_EQ(run("! ls -l /proc/$$/fd | grep -q IVTOP"), 0);
    close(descriptor);
}

TEST_F(BatchFile, ControlCEndsTheChildButNotTheStation) {
    EXPECT_NE(run("kill -INT $PPID $$; sleep 1"), 0);
}

TEST_F(BatchFile, RunsOnlyWhenNobodyButTheUserRootOrTheCompanysOwnerCanChangeIt) {
    const uid_t other_user = 4321;
    const bool can_give_away = geteuid() == 0;
    if (can_give_away) {
        ASSERT_EQ(chown(company.path().c_str(), other_user + 1, -1), 0);
    }
    struct Case {
        const char* planted;
        mode_t mode;
        std::optional<uid_t> owner;
        bool trusted;
    };
    for (const Case& each : {Case{"the user's own", 0644, {}, true},
                             {"writable by its group", 0664, {}, false},
                             {"writable by all", 0646, {}, false},
                             {"of another user", 0644, other_user, false},
                             {"of the company's owner", 0644, other_user + 1, true}}) {
        if (each.owner && !can_give_away) continue;
        folder.write("NETWORK1.BAT", "echo ran >>result");
        ASSERT_EQ(chmod((folder.path() / "NETWORK1.BAT").c_str(), each.mode), 0);
        if (each.owner) {
            ASSERT_EQ(chown((folder.path() / "NETWORK1.BAT").c_str(), *each.owner, -1), 0);
        }
        std::filesystem::remove(folder.path() / "result");

        const ScriptRun run = shell().run_script(folder.path() / "NETWORK1.BAT", "");
        EXPECT_EQ(run.trusted, each.trusted) << each.planted;
        EXPECT_EQ(folder.has("result"), each.trusted) << each.planted;
        EXPECT_EQ(run.status, each.trusted ? std::optional(0) : std::nullopt) << each.planted;
    }
    ASSERT_EQ(mkfifo((folder.path() / "pipe.BAT").c_str(), 0600), 0);
    EXPECT_FALSE(shell().run_script(folder.path() / "pipe.BAT", "").trusted);

    // Whoever can write the folder chooses where a link in it leads: here, to a file of the user's own.
    std::filesystem::remove(folder.path() / "result");
    folder.write("notes.txt", "echo ran >>result");
    std::filesystem::create_symlink("notes.txt", folder.path() / "LOCAL2.BAT");
    EXPECT_FALSE(shell().run_script(folder.path() / "LOCAL2.BAT", "").trusted);
    EXPECT_FALSE(folder.has("result"));
}

}  // namespace
}  // namespace torvanek
