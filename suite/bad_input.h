#pragma once

#include <stdexcept>
#include <string>
#include <vector>

namespace torvanek::suite {

/// A command line, setting or table that no station can start with. Each of `lines()` is one line for the
/// user: there is one, but for the tables, which have one for each thing that is wrong.
struct BadInput : std::runtime_error {
    using std::runtime_error::runtime_error;

    /// `place` is where the user can put it right: a file and line, or an option.
    BadInput(const std::string& place, const std::string& reason) : BadInput(place + ": " + reason) {}

    /// `what()` has them one under the other.
    explicit BadInput(const std::vector<std::string>& lines) : BadInput(joined(lines)) { lines_ = lines; }

    std::vector<std::string> lines() const {
        return lines_.empty() ? std::vector<std::string>{what()} : lines_;
    }

private:
    static std::string joined(const std::vector<std::string>& lines) {
        std::string all;
        for (const std::string& line : lines) all += (all.empty() ? "" : "\n") + line;
        return all;
    }

    std::vector<std::string> lines_;
};

}  // namespace torvanek::suite
