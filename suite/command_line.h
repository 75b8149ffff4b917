#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace torvanek::suite {

struct CommandLine {
    /// None for the sample company.
    std::optional<std::filesystem::path> folder;
    /// Empty for the menu.
    std::string start_code;
    /// NAME=VALUE, in the order given.
    std::vector<std::string> overrides;
    bool wants_help = false;
};

/// `arguments` are those behind the program's name. Throws `BadInput`.
CommandLine parse_command_line(const std::vector<std::string>& arguments);

std::string usage();

}  // namespace torvanek::suite
