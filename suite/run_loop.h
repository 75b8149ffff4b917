#pragma once

#include "suite/programs/program_table.h"
#include "suite/startup.h"

namespace torvanek::suite {

/// Runs one program after another, from the master program to the menu's exit. `BadInput`, a `Fault` without
/// a remedy and `Interrupted` pass through.
void run_station(Station& station, Startup startup, const ProgramTable& programs = installed_programs());

}  // namespace torvanek::suite
