#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "library/shared_block.h"

namespace torvanek::stations {

struct Office {
    std::filesystem::path data_folder;
    std::filesystem::path journal;
    /// What each station starts with.
    SHAREDBLOCK shared;
};

struct Day {
    int killed = 0;
    /// A sentence for each station that failed or never finished. Its own account is on standard error.
    std::vector<std::string> failures;
};

/// Works `shifts` clerks' shifts, eight at a time and each in a process of its own, on the real clock and
/// locks. Some are killed, at any moment or just ahead of a write, and the next takes the place. The seed
/// decides what the clerks prefer and who is killed; how their work interleaves is up to the machine.
Day work_a_day(const Office& office, int shifts, unsigned seed);

}  // namespace torvanek::stations
