#pragma once

#include "library/station.h"
#include "suite/tables/master_files.h"

namespace torvanek::suite {

/// Writes the master files in one update, so all of them or none. Writes nothing when the folder turns out
/// to have data files: another station was first.
void found_company(Station& station, const MasterFiles& files);

}  // namespace torvanek::suite
