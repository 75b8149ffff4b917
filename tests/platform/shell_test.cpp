#include "platform/shell.h"

#include <fcntl.h>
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
        return SystemShell(terminal).run_script(folder.path() / "LOCAL1.BAT", "");
    }

    TemporaryFolder folder;
    ScriptedTerminal terminal;
};

TEST_F(BatchFile, RunsInItsFolderAndGivesItsExitStatus) {
    EXPECT_EQ(run("echo done >result"), 0);
    EXPECT_EQ(folder.read("result"), "done\n");
    EXPECT_EQ(run("exit 3"), 3);
    EXPECT_EQ(SystemShell(terminal).run_script(folder.path() / "missing" / "LOCAL1.BAT", ""), std::nullopt);
}

TEST_F(BatchFile, InheritsNoOpenFile) {
    const int descriptor = open((folder.path() / "IVTOP.RND").c_str(), O_RDWR | O_CREAT, 0600);
    EXPECT_EQ(run("! ls -l /proc/$$/fd | grep -q IVTOP"), 0);
    close(descriptor);
}

TEST_F(BatchFile, ControlCEndsTheChildButNotTheStation) {
    EXPECT_NE(run("kill -INT $PPID $$; sleep 1"), 0);
}

}  // namespace
}  // namespace torvanek
