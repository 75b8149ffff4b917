/*
 * Turns a bare file name into a full path and passes it to the station's files to open or create.
 * Every opener here goes through `FNRNDPATH`, so the directory rules stand in one place. The path
 * is built anew from the shared block on each call, so a change of data directory affects the next
 * file opened.
 */
#include "library/common/paths.h"

namespace torvanek {
namespace {

std::string in_data_directory(const SHAREDBLOCK& shared, std::string_view name, std::string_view extension) {
    std::string path = is_blank(shared.data_directory) ? "" : shared.data_directory;
    // Drive "D", directory "BOOKS" and name "IVTOP" give "D:BOOKS\IVTOP.RND". A blank directory
    // gets no backslash, which would otherwise lead to the root of the drive.
    if (!path.empty() && !path.ends_with('\\')) path += '\\';
    if (!shared.data_drive.empty()) path.insert(0, shared.data_drive + ":");
    return path.append(name).append(extension);
}

}  // namespace

std::string FNRNDPATH(const SHAREDBLOCK& shared, std::string_view name) {
    return in_data_directory(shared, name, ".RND");
}

std::string FNNEWPATH(const SHAREDBLOCK& shared, std::string_view name) {
    return in_data_directory(shared, name, ".NEW");
}

RecordFile open_data_file(Station& station, std::string_view name, int record_length, const Need& needed,
                          Caller caller) {
    return station.files.open_existing(FNRNDPATH(station.shared, name), record_length, needed, caller);
}

RecordFile open_or_create_data_file(Station& station, std::string_view name, int record_length,
                                    Caller caller) {
    return station.files.open(FNRNDPATH(station.shared, name), record_length, caller);
}

void create_data_files(Station& station, const std::vector<std::string_view>& names, Caller caller) {
    std::vector<std::string> paths;
    paths.reserve(names.size());
    for (const std::string_view name : names) paths.push_back(FNRNDPATH(station.shared, name));
    station.files.create(paths, caller);
}

}  // namespace torvanek
