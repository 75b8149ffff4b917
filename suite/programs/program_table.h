#pragma once

#include <map>
#include <string_view>

#include "library/program.h"

namespace torvanek::suite {

using ProgramTable = std::map<std::string_view, Program>;

/// The programs of this executable by their codes, but for the master program.
ProgramTable installed_programs();

}  // namespace torvanek::suite
