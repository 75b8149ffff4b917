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
    bool run(const std::string& script) {
        folder.write("LOCAL1.BAT", script);
        return SystemShell(terminal).run_script(folder.path() / "LOCAL1.BAT", "");
    }

    TemporaryFolder folder;
    ScriptedTerminal terminal;
};

TEST_F(BatchFile, RunsInItsFolderAndReportsFailure) {
    EXPECT_TRUE(run("echo done >result"));
    EXPECT_EQ(folder.read("result"), "done\n");
    EXPECT_FALSE(run("exit 1"));
    EXPECT_FALSE(SystemShell(terminal).run_script(folder.path() / "missing" / "LOCAL1.BAT", ""));
}

TEST_F(BatchFile, InheritsNoOpenFile) {
    const int descriptor = open((folder.path() / "IVTOP.RND").c_str(), O_RDWR | O_CREAT, 0600);
    EXPECT_TRUE(run("! ls -l /proc/$$/fd | grep -q IVTOP"));
    close(descriptor);
}

TEST_F(BatchFile, ControlCEndsTheChildButNotTheStation) {
    EXPECT_FALSE(run("kill -INT $PPID $$; sleep 1"));
}

}  // namespace
}  // namespace torvanek
