#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "library/station.h"

namespace torvanek {

/// The path of a data file, and of a work file, in the data directory.
std::string FNRNDPATH(const SHAREDBLOCK& shared, std::string_view name);
std::string FNNEWPATH(const SHAREDBLOCK& shared, std::string_view name);

/// What is true of most of the files that a company is founded with.
inline constexpr std::string_view other_files_refer_to_it = "other files refer to it";

/// Opens `name`.RND of the data directory, one of the files that the company was founded with, which is never
/// made again on its own: a missing one is error 53, whose sentence says `why_needed`, what is true of that
/// file ("other files refer to it").
RecordFile open_data_file(Station& station, std::string_view name, int record_length,
                          std::string_view why_needed, Caller caller = Caller::current());

/// Opens `name`.RND, creating it empty when it is missing: the file of a period or a year, which nothing
/// refers to before its first record.
RecordFile open_or_create_data_file(Station& station, std::string_view name, int record_length,
                                    Caller caller = Caller::current());

/// Creates each missing `name`.RND of the data directory, empty. Founding a company does this.
void create_data_files(Station& station, const std::vector<std::string_view>& names,
                       Caller caller = Caller::current());

}  // namespace torvanek
