/*
 * Passes file work to the real disk, counts it, and makes a chosen change fail. The operations
 * that count as changes ask `change_fails` first, which runs the hook, counts down and sets
 * `reached_`; after a fatal failure `dead` blocks opening and removing too. For power failures,
 * `flush` copies a file's bytes under its inode, and a flushed folder records which names lead to
 * which inodes. `lose_unflushed_writes` rebuilds the folder from those two maps, so
 * `watch_flushes` must come first.
 */
#include "tests/support/test_disk.h"

#include <sys/stat.h>

#include <cerrno>
#include <sstream>

namespace torvanek {
namespace {

namespace fs = std::filesystem;

constexpr Disk::Result disk_full = -ENOSPC;

std::string bytes_of(const fs::path& file) {
    std::ostringstream bytes;
    bytes << std::ifstream(file, std::ios::binary).rdbuf();
    return bytes.str();
}

std::vector<fs::path> files_in(const fs::path& folder) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.is_regular_file()) files.push_back(entry);
    }
    return files;
}

}  // namespace

void TestDisk::plan(int changes_left, bool fatal) {
    changes_left_ = changes_left;
    fatal_ = fatal;
    reached_ = false;
}

bool TestDisk::change_fails() {
    if (dead()) return true;
    if (before_change) before_change();
    ++changes;
    // With 2 left, two changes pass, and the third finds 0 and fails. That last decrement leaves
    // -1, which is `never`, so later changes succeed again unless the failure was fatal.
    if (changes_left_ == never || changes_left_-- > 0) return false;
    reached_ = true;
    return true;
}

Disk::Result TestDisk::open(const fs::path& path, Opening opening) {
    return dead() ? disk_full : SystemDisk::open(path, opening);
}

Disk::Result TestDisk::rename(const fs::path& from, const fs::path& to) {
    return change_fails() ? disk_full : SystemDisk::rename(from, to);
}

Disk::Result TestDisk::remove(const fs::path& path) {
    return dead() ? disk_full : SystemDisk::remove(path);
}

Disk::Result TestDisk::look_at(const fs::path& path, FileLook& look) {
    ++looks;
    const Result result = SystemDisk::look_at(path, look);
    constexpr std::int64_t hour = std::int64_t{3600} * 1'000'000'000;
    if (result > 0 && folders_settled && fs::is_directory(path)) look.changed -= hour;
    return result;
}

Disk::Result TestDisk::size(int file) {
    ++lengths;
    return SystemDisk::size(file);
}

Disk::Result TestDisk::read(int file, Offset offset, std::span<std::byte> bytes) {
    ++reads;
    return SystemDisk::read(file, offset, bytes);
}

Disk::Result TestDisk::write(int file, Offset offset, std::span<const std::byte> bytes) {
    if (dead()) return disk_full;
    if (!change_fails()) return SystemDisk::write(file, offset, bytes);
    // The first half still lands, as in a torn write: of 100 bytes, 50 are written.
    SystemDisk::write(file, offset, bytes.first(bytes.size() / 2));
    return disk_full;
}

Disk::Result TestDisk::reserve(int, ByteRange) {
    return change_fails() ? disk_full : 0;
}

Disk::Result TestDisk::truncate(int file, Offset size) {
    return change_fails() ? disk_full : SystemDisk::truncate(file, size);
}

Disk::Result TestDisk::flush(int file) {
    if (change_fails()) return disk_full;
    ++flushes;
    if (watched_.empty()) return 0;
    // The descriptor's link in /proc leads back to the open file, even if it was renamed since it
    // was opened.
    const fs::path path = "/proc/self/fd/" + std::to_string(file);
    if (!is_directory(path)) {
        flushed(path).bytes = bytes_of(path);
    } else if (equivalent(path, watched_)) {
        note_names();
    }
    return 0;
}

void TestDisk::watch_flushes(const fs::path& folder) {
    watched_ = folder;
    flushed_by_inode_.clear();
    for (const fs::path& file : files_in(folder)) flushed(file).bytes = bytes_of(file);
    note_names();
}

void TestDisk::lose_unflushed_writes(const std::function<bool(const std::string&)>& spared) {
    const auto is_spared = [&](const std::string& name) { return spared && spared(name); };
    for (const fs::path& file : files_in(watched_)) {
        // Everything not spared goes, so a file whose name was never flushed is lost. One whose
        // name was flushed but not its contents comes back empty.
        if (!is_spared(file.filename())) fs::remove(file);
    }
    for (const auto& [name, file] : flushed_names_) {
        if (!is_spared(name)) std::ofstream(watched_ / name, std::ios::binary) << file->bytes;
    }
    watch_flushes(watched_);
}

TestDisk::Flushed& TestDisk::flushed(const fs::path& file) {
    struct stat status = {};
    stat(file.c_str(), &status);
    Flushed& known = flushed_by_inode_[status.st_ino];
    // Opened once for each inode; while the stream is open the inode number cannot pass to another
    // file.
    if (!known.pin.is_open()) known.pin.open(file);
    return known;
}

void TestDisk::note_names() {
    flushed_names_.clear();
    for (const fs::path& file : files_in(watched_)) flushed_names_[file.filename()] = &flushed(file);
}

}  // namespace torvanek
