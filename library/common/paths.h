#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "library/station.h"

namespace torvanek {

/// The path of a data file, and of a work file, in the data directory.
std::string FNRNDPATH(const SHAREDBLOCK& shared, std::string_view name);
std::string FNNEWPATH(const SHAREDBLOCK& shared, std::string_view name);

/// Opens `name`.RND of the data directory, one of the files that the company was founded with: other files
/// refer to each of them or are derived from them, so a missing one is error 53.
RecordFile open_data_file(Station& station, std::string_view name, int record_length,
                          Caller caller = Caller::current());

/// Opens `name`.RND, creating it empty when it is missing: the file of a period or a year, which nothing
/// refers to before its first record.
RecordFile open_or_create_data_file(Station& station, std::string_view name, int record_length,
                                    Caller caller = Caller::current());

/// Creates each missing `name`.RND of the data directory, empty. Founding a company does this.
void create_data_files(Station& station, const std::vector<std::string_view>& names,
                       Caller caller = Caller::current());

}  // namespace torvanek
