#pragma once

#include <sys/types.h>

#include <filesystem>
#include <optional>

#include "platform/console/terminal.h"

namespace torvanek {

/// What became of a batch file.
struct ScriptRun {
    /// False when it is no plain file of the user, root or the owner of the company folder (of root alone,
    /// for root) that only its owner can write, or the user cannot read it: then it is not run, since it
    /// would run with the rights of whoever asks. A link is no plain file.
    bool trusted = true;
    /// Its exit status; none when it was not run, or could not be started.
    std::optional<int> status;
};

/// Runs other programs on the station's terminal and waits for them. They inherit no data file and no lock.
class Shell {
public:
    virtual ~Shell() = default;

    /// Runs a batch file with `sh`, in the folder that holds it, unless it is not to be trusted.
    virtual ScriptRun run_script(const std::filesystem::path& script, std::string_view greeting) = 0;

    /// Runs the user's command interpreter until the user leaves it. False when it cannot be started.
    virtual bool run_interpreter(std::string_view greeting) = 0;

    /// Whether batch files run with root's rights, which trusts only root's own.
    virtual bool runs_as_root() const = 0;
};

/// Gives the terminal back as it was found, prints the greeting there, runs the child and takes it again.
class SystemShell final : public Shell {
public:
    /// The owner of `company_folder` is trusted with batch files, as the user and root are, except by root.
    SystemShell(Terminal& terminal, const std::filesystem::path& company_folder);

    ScriptRun run_script(const std::filesystem::path& script, std::string_view greeting) override;
    bool run_interpreter(std::string_view greeting) override;
    bool runs_as_root() const override;

private:
    Terminal& terminal_;
    std::optional<uid_t> company_owner_;
};

}  // namespace torvanek
