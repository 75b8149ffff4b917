#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace torvanek {

/// Empty when the variable is not set.
std::string environment_variable(const char* name);

struct ChildProcess {
    /// Descriptors for a child that is kept away from the terminal and its signals.
    struct Streams {
        int input;
        int output;
    };

    /// The program and its arguments.
    std::vector<std::string> words;
    /// Its working folder; the station's own when empty.
    std::filesystem::path folder;
    /// Without them, the child shares the terminal.
    std::optional<Streams> streams;
    /// A file that the child finds open as descriptor 3.
    std::optional<int> passed_file;
};

/// Runs a child, which inherits no open file, to its end. Gives its exit status (128 more than the signal
/// that killed it), or none when it cannot be started. Throws `Interrupted`, having ended the child.
std::optional<int> run_child(const ChildProcess& child);

}  // namespace torvanek
