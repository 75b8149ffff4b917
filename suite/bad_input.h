#pragma once

#include <stdexcept>
#include <string>

namespace torvanek::suite {

/// A command line, setting or table that no station can start with. `what()` is one line for the user, or,
/// for the tables, one line for each thing that is wrong.
struct BadInput : std::runtime_error {
    using std::runtime_error::runtime_error;

    /// `place` is where the user can put it right: a file and line, or an option.
    BadInput(const std::string& place, const std::string& reason) : BadInput(place + ": " + reason) {}
};

}  // namespace torvanek::suite
