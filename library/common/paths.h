#pragma once

#include <string>
#include <string_view>

#include "library/station.h"

namespace torvanek {

/// The path of a data file, and of a work file, in the data directory.
std::string FNRNDPATH(const SHAREDBLOCK& shared, std::string_view name);
std::string FNNEWPATH(const SHAREDBLOCK& shared, std::string_view name);

/// Opens `name`.RND of the data directory.
RecordFile open_data_file(Station& station, std::string_view name, int record_length,
                          Caller caller = Caller::current());

}  // namespace torvanek
