#pragma once

#include <string_view>

#include "library/program.h"

namespace torvanek::suite {

/// Stands for whichever programs the installation has added to the menu.
constexpr std::string_view custom_programs = "CUSTOM";

/// Runs in place of a program of the suite's other modules: says which one is missing and returns to the
/// menu.
Handover not_installed(Station& station);

}  // namespace torvanek::suite
