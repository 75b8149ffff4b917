#pragma once

#include <string>
#include <vector>

namespace torvanek::suite {

/// Runs a station on this machine's terminal and returns the exit status: 0 after the menu's exit, 1 after
/// a failure, 2 for bad input, and 128 more than the signal that stopped it.
int launch(const std::vector<std::string>& arguments);

}  // namespace torvanek::suite
