/*
 * Wraps the raw calls of `Disk`, which report failure as a negated `errno`, in calls that throw a
 * `Fault` naming the file. A `DataFolder` turns names into paths and hands out `DiskFile` objects,
 * each of which owns its descriptor until it goes. The folder also judges whether a name still
 * leads to an open file, by comparing identities. To save looks at the disk it remembers names
 * already confirmed, and `look_at_names` has to run before `still_names` can use that memory.
 */
#include "platform/files/disk_file.h"

#include <algorithm>
#include <cerrno>
#include <system_error>
#include <utility>

#include "platform/fault.h"

namespace torvanek {
namespace {

constexpr int no_descriptor = -1;

/// A change of a folder's names moves its change time on to the time of the change, by its file system's
/// clock, which only goes forward. So while the change time of a folder stays what it was, before a time
/// that the clock has passed, so do its names: a change since would carry a later time. The margin, in
/// nanoseconds, allows for a clock that is set back a little.
constexpr std::int64_t settling_time = 100'000'000;

// Passes on a result of zero or more, so callers can still tell 0 from 1, and throws for anything
// below: -2 becomes error 2, whose code comes from `code_for`.
Disk::Result checked(Disk::Result result, const char* action, const std::string& name) {
    if (result >= 0) return result;
    const int error = static_cast<int>(-result);
    throw Fault(code_for(error), std::string("Cannot ") + action + " " + name + ": " +
                                     std::generic_category().message(error) + ".");
}

}  // namespace

DiskFile::DiskFile(Disk& disk, int descriptor, std::string name, std::filesystem::path path)
    : disk_(disk), descriptor_(descriptor), name_(std::move(name)), path_(std::move(path)) {}

// The source gives up its descriptor here. If both kept it, it would be closed twice, and the
// second time might hit an unrelated file that had been given the same number.
DiskFile::DiskFile(DiskFile&& other) noexcept
    : DiskFile(other.disk_, std::exchange(other.descriptor_, no_descriptor), std::move(other.name_),
               std::move(other.path_)) {
    identity_ = other.identity_;
}

DiskFile::~DiskFile() {
    if (descriptor_ != no_descriptor) disk_.close(descriptor_);
}

Offset DiskFile::size() const {
    return checked(disk_.size(descriptor_), "read", name_);
}

void DiskFile::read(Offset offset, std::span<std::byte> bytes) const {
    const Offset count = checked(disk_.read(descriptor_, offset, bytes), "read", name_);
    // A read of 100 bytes at offset 60 of a 100-byte file gives 40; the other 60 are zeroed, so
    // nothing that the caller's buffer held before shows through.
    std::fill(bytes.begin() + count, bytes.end(), std::byte{});
}

void DiskFile::write(Offset offset, std::span<const std::byte> bytes) const {
    checked(disk_.write(descriptor_, offset, bytes), "write", name_);
}

void DiskFile::reserve(ByteRange range) const {
    checked(disk_.reserve(descriptor_, range), "extend", name_);
}

void DiskFile::truncate(Offset size) const {
    checked(disk_.truncate(descriptor_, size), "shorten", name_);
}

void DiskFile::flush() const {
    checked(disk_.flush(descriptor_), "write", name_);
}

void DiskFile::copy_access_from(const DiskFile& model) const {
    disk_.copy_access(model.descriptor_, descriptor_);
}

bool DiskFile::try_lock(ByteRange range, LockKind kind) const {
    return checked(disk_.lock(descriptor_, range, kind), "lock", name_) != 0;
}

void DiskFile::relax_lock(ByteRange range, LockKind kind) const noexcept {
    disk_.lock(descriptor_, range, kind);
}

void DiskFile::swap_contents(DiskFile& other) noexcept {
    std::swap(descriptor_, other.descriptor_);
    // The cached identity describes the open file, not the name, so it travels with the
    // descriptor. Left behind, it would make a later check of the name compare the wrong file.
    std::swap(identity_, other.identity_);
}

const FileIdentity& DiskFile::identity() const {
    if (!identity_) {
        FileIdentity identity;
        checked(disk_.identify(descriptor_, identity), "open", name_);
        identity_ = identity;
    }
    return *identity_;
}

DataFolder::DataFolder(std::filesystem::path path, Disk& disk)
    : path_(absolute(path.empty() ? "." : std::move(path)).lexically_normal()), disk_(disk) {}

std::optional<std::string> DataFolder::find_name(std::string_view path) const {
    std::string spelled(path);
    std::replace(spelled.begin(), spelled.end(), '\\', '/');
    // Resolved by spelling alone, without the disk: `SUB\..\A.DAT` becomes `A.DAT`, while
    // `..\A.DAT` still begins with `..` and is refused. `SUB\` has no file name and is refused
    // too.
    const auto name = (path_ / spelled).lexically_normal().lexically_relative(path_);
    const bool inside = name.has_filename() && name != "." && *name.begin() != "..";
    if (!inside || spelled.find('\0') != std::string::npos) return std::nullopt;
    return name.string();
}

std::string DataFolder::name_of(std::string_view path) const {
    if (const auto name = find_name(path)) return *name;
    throw Fault(ErrorCode::path_not_found, std::string(path) + " is not a file of the data folder.");
}

bool DataFolder::has(const std::string& name) const {
    return disk_.exists(path_ / name);
}

std::optional<FileLook> DataFolder::look_at(const DiskFile& file) const {
    // The open descriptor keeps its file in existence, so no other file can have the same identity
    // meanwhile. Equal identities therefore prove that the name leads to this file and not to a
    // replacement.
    const FileIdentity& opened = file.identity();
    FileLook named;
    const bool found = checked(disk_.look_at(file.path_, named), "open", file.name_) != 0;
    return found && named.identity == opened ? std::optional(named) : std::nullopt;
}

// With the folder last changed at 1,000,000,000, a file changed at 1,100,000,000 or later allows
// names to be remembered. At 1,099,999,999 the memory is dropped, and `still_names` goes to the
// disk every time.
void DataFolder::look_at_names(const FileLook& file) const {
    FileLook folder;
    const bool found = checked(disk_.look_at(path_, folder), "open", "the data folder") != 0;
    // A link may lead to another file system, whose clock is another.
    if (!found || file.through_link || folder.changed + settling_time > file.changed) {
        seen_.reset();
    } else if (!seen_ || seen_->folder != folder) {
        seen_ = SeenNames{folder, {}};
    }
}

// The folder was looked at before the names were, so a rename in between shows as a changed folder
// at the next `look_at_names`, which then forgets what was seen here.
bool DataFolder::still_names(const DiskFile& file) const {
    if (seen_) {
        const auto seen = seen_->files.find(file.name_);
        if (seen != seen_->files.end() && seen->second == file.identity()) return true;
    }
    const auto named = look_at(file);
    // A link, or a folder within this one, can change while this folder stays as it was.
    if (named && seen_ && !named->through_link && subfolder_of(file.name_).empty())
        seen_->files.insert_or_assign(file.name_, named->identity);
    return named.has_value();
}

Offset DataFolder::length_of(const std::string& name) const {
    // Asking first matters, because `open` would create a missing file.
    return has(name) ? open(name).size() : 0;
}

// `path` is moved from only when returning, so it is still whole for the second attempt. That
// attempt is the last: if the file has vanished again, the failure is thrown.
DiskFile DataFolder::open(const std::string& name) const {
    std::filesystem::path path = path_ / name;
    const Disk::Result result = disk_.open(path, Opening::only_existing);
    if (result != -ENOENT) return opened(result, name, std::move(path));
    if (auto created = create(name)) return std::move(*created);
    // Another station has just created it.
    const Disk::Result again = disk_.open(path, Opening::only_existing);
    return opened(again, name, std::move(path));
}

DiskFile DataFolder::open_existing(const std::string& name, const Need& needed) const {
    std::filesystem::path path = path_ / name;
    const Disk::Result result = disk_.open(path, Opening::only_existing);
    if (result == -ENOENT) {
        throw Fault(ErrorCode::file_not_found, name + " is missing: " + std::string(needed.why_needed()) +
                                                   ". " + std::string(needed.remedy));
    }
    return opened(result, name, std::move(path));
}

std::optional<DiskFile> DataFolder::create(const std::string& name) const {
    std::filesystem::path path = path_ / name;
    const Disk::Result result = disk_.open(path, Opening::only_new);
    if (result == -EEXIST) return std::nullopt;
    DiskFile file = opened(result, name, std::move(path));
    // The user's own mask would keep the other users of a shared folder out.
    file.copy_access_from(open_folder(subfolder_of(name)));
    return file;
}

void DataFolder::rename(const std::string& from, const std::string& to) const {
    const Disk::Result result = disk_.rename(path_ / from, path_ / to);
    // A rename that was already carried out can be repeated: its source is gone, and that passes
    // in silence.
    if (result != -ENOENT) checked(result, "replace", to);
}

void DataFolder::discard(const std::string& name) const {
    // The result is dropped, so a file that cannot be deleted simply stays.
    disk_.remove(path_ / name);
}

std::vector<std::string> DataFolder::names() const {
    return disk_.names_in(path_);
}

void DataFolder::flush_names(const std::string& subfolder) const {
    // The folder is opened just for the flush and closed again when the temporary goes.
    open_folder(subfolder).flush();
}

DiskFile DataFolder::open_folder(const std::string& subfolder) const {
    std::filesystem::path path = path_ / subfolder;
    const Disk::Result result = disk_.open(path, Opening::folder);
    return opened(result, "the data folder", std::move(path));
}

DiskFile DataFolder::opened(Disk::Result result, const std::string& name, std::filesystem::path path) const {
    return {disk_, static_cast<int>(checked(result, "open", name)), name, std::move(path)};
}

std::string subfolder_of(const std::string& name) {
    return std::filesystem::path(name).parent_path();
}

}  // namespace torvanek
