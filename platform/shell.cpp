#include "platform/shell.h"

#include <unistd.h>

#include "platform/console/tty.h"
#include "platform/process.h"
#include "platform/signals.h"

namespace torvanek {
namespace {

/// A shell that is killed leaves the terminal to its own process group, in which nobody is left.
void come_to_the_front() {
    const pid_t front = tcgetpgrp(STDIN_FILENO);
    if (front <= 0 || kill(-front, 0) == 0) return;
    const SignalHandler never_stopped(SIGTTOU, SIG_IGN);
    tcsetpgrp(STDIN_FILENO, getpgrp());
}

void take_back(Terminal& terminal) {
    come_to_the_front();
    terminal.reclaim();
}

std::optional<int> run_on(Terminal& terminal, const ChildProcess& child, std::string_view greeting) {
    // Ctrl-C and Ctrl-\ are meant for the child.
    const SignalHandler interrupt(SIGINT, SIG_IGN);
    const SignalHandler quit(SIGQUIT, SIG_IGN);
    terminal.release();
    write_to_tty(greeting);
    if (!greeting.empty() && !greeting.ends_with('\n')) write_to_tty("\n");
    try {
        const std::optional<int> status = run_child(child);
        take_back(terminal);
        return status;
    } catch (const Interrupted&) {
        // Taking the terminal back is what undoes the modes that the child has left.
        take_back(terminal);
        throw;
    }
}

}  // namespace

std::optional<int> SystemShell::run_script(const std::filesystem::path& script, std::string_view greeting) {
    const ChildProcess child{.words = {"/bin/sh", "./" + script.filename().string()},
                             .folder = script.parent_path()};
    return run_on(terminal_, child, greeting);
}

bool SystemShell::run_interpreter(std::string_view greeting) {
    const std::string chosen = environment_variable("SHELL");
    return run_on(terminal_, {.words = {chosen.empty() ? "/bin/sh" : chosen}}, greeting).has_value();
}

}  // namespace torvanek
