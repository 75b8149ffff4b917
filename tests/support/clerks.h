#pragma once

#include <sys/types.h>

#include <filesystem>
#include <functional>

namespace torvanek {

/// Clerks of one group who share a company folder, known by their numbers alone: the machine needs no
/// accounts for them.
struct Clerks {
    static constexpr gid_t group = 4320;
    static constexpr uid_t a = 4321;
    static constexpr uid_t b = 4322;
    static constexpr uid_t outsider = 4329;

    /// Whether this process may act as a clerk, which root alone may.
    static bool can_act();

    /// Runs `act` with the rights of `clerk` of the group, in a process of its own, and gives what it
    /// returns; false when it throws.
    static bool as(uid_t clerk, const std::function<bool()>& act);

    /// Gives `file`, or the link of that name, to `clerk` and the group.
    static void give(const std::filesystem::path& file, uid_t clerk);

    /// Gives `folder` to `owner` and the group, which may write it, and marks it so that what is made in
    /// it keeps the group: mode 2775.
    static void share(const std::filesystem::path& folder, uid_t owner = 0);
};

}  // namespace torvanek
