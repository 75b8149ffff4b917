/*
 * Lets root try an action with a clerk's rights. The rights are dropped in a forked child, so the
 * parent keeps its own, and only the exit status comes back: what the action changes in memory is
 * lost.
 */
#include "tests/support/clerks.h"

#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <system_error>

namespace torvanek {
namespace {

void check(int result) {
    if (result < 0) throw std::system_error(errno, std::generic_category());
}

}  // namespace

bool Clerks::can_act() {
    return geteuid() == 0;
}

bool Clerks::as(uid_t clerk, const std::function<bool()>& act) {
    const pid_t child = fork();
    check(child);
    if (child == 0) {
        bool done = false;
        try {
            const std::array<gid_t, 1> groups = {group};
            // The groups go before the user, since after setuid the process may no longer change
            // them.
            check(setgroups(groups.size(), groups.data()));
            check(setgid(group));
            check(setuid(clerk));
            done = act();
        } catch (...) {
        }
        // Leaves without running the exit handlers or flushing the stdio buffers inherited from
        // the parent.
        _exit(done ? 0 : 1);
    }
    int status = 0;
    check(waitpid(child, &status, 0));
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void Clerks::give(const std::filesystem::path& file, uid_t clerk) {
    check(lchown(file.c_str(), clerk, group));
}

void Clerks::share(const std::filesystem::path& folder, uid_t owner) {
    check(chown(folder.c_str(), owner, group));
    check(chmod(folder.c_str(), 02775));
}

}  // namespace torvanek
