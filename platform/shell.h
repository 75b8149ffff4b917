#pragma once

#include <filesystem>
#include <optional>

#include "platform/console/terminal.h"

namespace torvanek {

/// Runs other programs on the station's terminal and waits for them. They inherit no data file and no lock.
class Shell {
public:
    virtual ~Shell() = default;

    /// Runs a batch file with `sh`, in the folder that holds it. Gives its exit status, or none when it
    /// cannot be started.
    virtual std::optional<int> run_script(const std::filesystem::path& script, std::string_view greeting) = 0;

    /// Runs the user's command interpreter until the user leaves it. False when it cannot be started.
    virtual bool run_interpreter(std::string_view greeting) = 0;
};

/// Gives the terminal back as it was found, prints the greeting there, runs the child and takes it again.
class SystemShell final : public Shell {
public:
    explicit SystemShell(Terminal& terminal) : terminal_(terminal) {}

    std::optional<int> run_script(const std::filesystem::path& script, std::string_view greeting) override;
    bool run_interpreter(std::string_view greeting) override;

private:
    Terminal& terminal_;
};

}  // namespace torvanek
