#pragma once

#include <sys/types.h>

#include <filesystem>
#include <optional>

#include "platform/console/terminal.h"

namespace torvanek {

/// What became of a batch file.
struct ScriptRun {
    /// False when someone other than the user, root and the owner of the company folder can change it,
    /// or it is no plain file (a link is none): then it is not run, since it would run with the rights of
    /// whoever asks.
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
};

/// Gives the terminal back as it was found, prints the greeting there, runs the child and takes it again.
class SystemShell final : public Shell {
public:
    /// The owner of `company_folder` is trusted with batch files, as the user and root are.
    SystemShell(Terminal& terminal, const std::filesystem::path& company_folder);

    ScriptRun run_script(const std::filesystem::path& script, std::string_view greeting) override;
    bool run_interpreter(std::string_view greeting) override;

private:
    Terminal& terminal_;
    std::optional<uid_t> company_owner_;
};

}  // namespace torvanek
