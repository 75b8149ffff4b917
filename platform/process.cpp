/*
 * Starts a child program and waits for its end while still answering stop signals. `run_child`
 * starts the child, holds the signals back, then looks at the child and sleeps by turns until it
 * has ended. A noted stop breaks that loop, and the child is ended before `Interrupted` goes on to
 * the caller.
 */
#include "platform/process.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

#include "platform/signals.h"

namespace torvanek {
namespace {

constexpr int killed_by_signal = 128;
constexpr std::chrono::seconds time_to_end{2};

std::optional<pid_t> start(const ChildProcess& child) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (child.streams) {
        posix_spawn_file_actions_adddup2(&actions, child.streams->input, STDIN_FILENO);
        posix_spawn_file_actions_adddup2(&actions, child.streams->output, STDOUT_FILENO);
        posix_spawn_file_actions_adddup2(&actions, child.streams->output, STDERR_FILENO);
    }
    constexpr int passed = STDERR_FILENO + 1;
    if (child.passed_file) posix_spawn_file_actions_adddup2(&actions, *child.passed_file, passed);
    // File actions run in the order they were added, so the copies above are made before the rest
    // is closed: from descriptor 4 on with a passed file, else from 3.
    posix_spawn_file_actions_addclosefrom_np(&actions, child.passed_file ? passed + 1 : passed);
    if (!child.folder.empty()) posix_spawn_file_actions_addchdir_np(&actions, child.folder.c_str());

    sigset_t every_signal;
    sigfillset(&every_signal);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    // A signal that is ignored stays ignored in a new program, so the child would otherwise
    // inherit the station's ignored SIGPIPE.
    posix_spawnattr_setsigdefault(&attributes, &every_signal);
    // A session of its own also gives the child its own process group, which `end_child` needs to
    // signal the whole group by the negative number.
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF | (child.streams ? POSIX_SPAWN_SETSID : 0));

    std::vector<std::string> words = child.words;
    std::vector<char*> arguments;
    arguments.reserve(words.size() + 1);
    for (std::string& word : words) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    pid_t process = 0;
    const int error = posix_spawnp(&process, arguments[0], &actions, &attributes, arguments.data(), environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    return error == 0 ? std::optional(process) : std::nullopt;
}

/// A hang-up ends an interactive shell too, which ignores SIGTERM.
void end_child(pid_t process, bool with_its_group, const HeldSignals& signals) {
    const pid_t target = with_its_group ? -process : process;
    kill(target, SIGHUP);
    // Sleeps two seconds at most, and less when a signal such as SIGCHLD comes in. The child is
    // not reaped before `waitpid`, so its number cannot pass to another process before the second
    // `kill`.
    signals.wait(-1, time_to_end);
    kill(target, SIGKILL);
    waitpid(process, nullptr, 0);
}

}  // namespace

std::string environment_variable(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

std::optional<int> run_child(const ChildProcess& child) {
    // By default SIGCHLD is discarded and would not end a sleep; a handler that does nothing is
    // enough to wake `wait`.
    const SignalHandler ends_the_wait(SIGCHLD, [](int) {});
    // Started before `HeldSignals` is made, since a child inherits the signal mask and would begin
    // with these signals blocked.
    const std::optional<pid_t> process = start(child);
    if (!process) return std::nullopt;

    const HeldSignals signals;
    int status = 0;
    try {
        while (waitpid(*process, &status, WNOHANG) == 0) {
            stop_if_interrupted();
            signals.wait();
        }
    } catch (const Interrupted&) {
        end_child(*process, child.streams.has_value(), signals);
        throw;
    }
    // A child killed by SIGKILL, which is 9, gives 137.
    return WIFEXITED(status) ? WEXITSTATUS(status) : killed_by_signal + WTERMSIG(status);
}

}  // namespace torvanek
