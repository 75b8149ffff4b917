#pragma once

#include <optional>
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

/// How to mend the loss of a table that only founding and the suite's upkeep write, which no document
/// changes.
inline constexpr std::string_view restore_the_file =
    "This file alone from the latest backup will do: only founding and the upkeep of the suite write it, and "
    "restoring the folder throws away every document since.";

/// What is true of a table that only founding and the suite's upkeep write, which other files refer to.
inline const Need table_of_the_suite{other_files_refer_to_it, restore_the_file};

/// Opens `name`.RND of the data directory, one of the files that the company was founded with, which is never
/// made again on its own: a missing one is error 53, whose sentence says what is `needed` of that file
/// ("other files refer to it").
RecordFile open_data_file(Station& station, std::string_view name, int record_length, const Need& needed,
                          Caller caller = Caller::current());

/// For a file that founding fills and that other records rely on: once `relied_on()` finds such records, the
/// file cut to nothing is error 63, as a missing one is error 53. "<name> is damaged: it is empty, but
/// <reliance>."
template <class ReliedOn>
void check_not_emptied(const RecordFile& file, std::string_view reliance, ReliedOn relied_on,
                       Caller caller = Caller::current()) {
    if (!file.empty(caller) || !relied_on()) return;
    // Another station may have just filled it: a commit writes a file's new records before the links to them.
    if (file.empty(caller)) file.damaged("it is empty, but " + std::string(reliance), caller);
}

/// Whether `name`.RND, opened as a `File`, is there and counts records. A missing file is not opened.
template <class File>
bool counts_records(Station& station, std::string_view name, Caller caller = Caller::current()) {
    return station.files.exists(FNRNDPATH(station.shared, name)) && File(station, caller).count(caller) > 0;
}

/// Opens `name`.RND, creating it empty when it is missing: the file of a period that nothing can refer to.
RecordFile open_or_create_data_file(Station& station, std::string_view name, int record_length,
                                    Caller caller = Caller::current());

/// Opens `name`.RND, the file of a period or a year. Once `referred_to()` finds records that lead into it,
/// its absence is error 53 and its being empty error 63: a file made anew, or filled again from nothing,
/// would give their links to other records. Before that a missing one is made empty, unless the opener only
/// reads it: then there is nothing to open.
template <class ReferredTo>
std::optional<RecordFile> open_period_file(Station& station, std::string_view name, int record_length,
                                           ReferredTo referred_to, bool made_when_missing = true,
                                           Caller caller = Caller::current()) {
    const std::string path = FNRNDPATH(station.shared, name);
    if (station.files.exists(path)) {
        RecordFile file = station.files.open_existing(path, record_length, other_files_refer_to_it, caller);
        check_not_emptied(file, other_files_refer_to_it, referred_to, caller);
        return file;
    }
    if (referred_to())
        return station.files.open_existing(path, record_length, other_files_refer_to_it, caller);
    if (!made_when_missing) return std::nullopt;
    return station.files.open(path, record_length, caller);
}

/// Creates each missing `name`.RND of the data directory, empty. Founding a company does this.
void create_data_files(Station& station, const std::vector<std::string_view>& names,
                       Caller caller = Caller::current());

}  // namespace torvanek
