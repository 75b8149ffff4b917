#include "platform/shell.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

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

struct OpenScript {
    explicit OpenScript(const std::filesystem::path& script)
        : descriptor(open(script.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY | O_NOFOLLOW)),
          is_missing(descriptor < 0 && errno == ENOENT) {}
    ~OpenScript() {
        if (descriptor >= 0) close(descriptor);
    }

    OpenScript(const OpenScript&) = delete;
    OpenScript& operator=(const OpenScript&) = delete;

    /// None for a link, since whoever can write the folder chooses where it leads, and for a file that the
    /// user cannot read.
    int descriptor;
    bool is_missing;
};

/// Only its owner may change a file that belongs to a trusted user and that neither its group nor others
/// can write. Root trusts nobody else, since its batch file would run with every right. The one that is open
/// is the one that runs, so that no other can take its name meanwhile.
bool is_trusted(int script, std::optional<uid_t> company_owner) {
    struct stat status = {};
    if (fstat(script, &status) != 0 || !S_ISREG(status.st_mode)) return false;
    const uid_t user = geteuid();
    const bool trusted_owner =
        status.st_uid == user || (user != 0 && (status.st_uid == 0 || status.st_uid == company_owner));
    return trusted_owner && (status.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

std::optional<uid_t> owner_of(const std::filesystem::path& folder) {
    struct stat status = {};
    if (stat(folder.c_str(), &status) != 0) return std::nullopt;
    return status.st_uid;
}

}  // namespace

SystemShell::SystemShell(Terminal& terminal, const std::filesystem::path& company_folder)
    : terminal_(terminal), company_owner_(owner_of(company_folder)) {}

ScriptRun SystemShell::run_script(const std::filesystem::path& script, std::string_view greeting) {
    const OpenScript file(script);
    if (file.is_missing) return {};
    if (file.descriptor < 0 || !is_trusted(file.descriptor, company_owner_)) return {.trusted = false};
    // The child reads the file that was looked at, under the name of the batch file, for what it says.
    const ChildProcess child{.words = {"/bin/sh", "-c", ". /dev/fd/3", "./" + script.filename().string()},
                             .folder = script.parent_path(),
                             .passed_file = file.descriptor};
    return {.status = run_on(terminal_, child, greeting)};
}

bool SystemShell::runs_as_root() const {
    return geteuid() == 0;
}

bool SystemShell::run_interpreter(std::string_view greeting) {
    const std::string chosen = environment_variable("SHELL");
    return run_on(terminal_, {.words = {chosen.empty() ? "/bin/sh" : chosen}}, greeting).has_value();
}

}  // namespace torvanek
