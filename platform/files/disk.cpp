/*
 * Carries out file operations as system calls and gives most outcomes as one number: the negated
 * errno on failure, zero or more otherwise. Calls that a signal may cut short go through
 * `result_of`, which repeats them. Looking at a path and locking answer 1 for yes and 0 for an
 * ordinary no, so a missing file or a lock held elsewhere is no error.
 */
#include "platform/files/disk.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <tuple>

namespace torvanek {
namespace {

/// Makes a system call, again when a signal cuts it short.
template <class Call>
Disk::Result result_of(Call call) {
    for (;;) {
        const Disk::Result result = call();
        if (result >= 0) return result;
        if (errno != EINTR) return -errno;
    }
}

int flags_for(Opening opening) {
    switch (opening) {
        case Opening::only_new: return O_RDWR | O_CREAT | O_EXCL;
        case Opening::folder: return O_RDONLY | O_DIRECTORY;
        case Opening::only_existing: break;
    }
    return O_RDWR;
}

FileIdentity identity_of(const struct stat& status) {
    return {static_cast<std::uint64_t>(status.st_dev), static_cast<std::uint64_t>(status.st_ino)};
}

constexpr mode_t read_and_write_for_all = S_IRUSR | S_IWUSR | S_IRGRP | S_IWGRP | S_IROTH | S_IWOTH;

}  // namespace

Disk::Result SystemDisk::open(const std::filesystem::path& path, Opening opening) {
    // Programs that this process starts do not inherit the descriptor; a copy in one of them would
    // keep the file's locks held after `close`.
    return result_of(
        [&] { return ::open(path.c_str(), flags_for(opening) | O_CLOEXEC, read_and_write_for_all); });
}

// Not repeated after EINTR: Linux has freed the number by then, and a second call could close a
// file opened since.
void SystemDisk::close(int file) {
    ::close(file);
}

bool SystemDisk::exists(const std::filesystem::path& path) {
    return access(path.c_str(), F_OK) == 0;
}

Disk::Result SystemDisk::rename(const std::filesystem::path& from, const std::filesystem::path& to) {
    return result_of([&] { return std::rename(from.c_str(), to.c_str()); });
}

Disk::Result SystemDisk::remove(const std::filesystem::path& path) {
    return result_of([&] { return unlink(path.c_str()); });
}

std::vector<std::string> SystemDisk::names_in(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (entry.is_regular_file(error)) names.push_back(entry.path().filename());
    }
    return names;
}

Disk::Result SystemDisk::identify(int file, FileIdentity& identity) {
    struct stat status = {};
    if (fstat(file, &status) < 0) return -errno;
    identity = identity_of(status);
    return 1;
}

// `lstat` looks at the link itself, then `stat` at what it leads to. A dangling link therefore
// answers 0 with `through_link` already true.
Disk::Result SystemDisk::look_at(const std::filesystem::path& path, FileLook& look) {
    struct stat status = {};
    if (lstat(path.c_str(), &status) < 0) return errno == ENOENT ? 0 : -errno;
    look.through_link = S_ISLNK(status.st_mode);
    if (look.through_link && stat(path.c_str(), &status) < 0) return errno == ENOENT ? 0 : -errno;
    look.identity = identity_of(status);
    look.changed = status.st_ctim.tv_sec * std::int64_t{1'000'000'000} + status.st_ctim.tv_nsec;
    return 1;
}

Disk::Result SystemDisk::size(int file) {
    // This moves the descriptor's position, which `read` and `write` do not use: they pass their
    // own offsets.
    return result_of([&] { return lseek(file, 0, SEEK_END); });
}

Disk::Result SystemDisk::read(int file, Offset offset, std::span<std::byte> bytes) {
    Offset done = 0;
    while (done < std::ssize(bytes)) {
        const auto rest = bytes.subspan(done);
        const Result count = result_of([&] { return pread(file, rest.data(), rest.size(), offset + done); });
        if (count < 0) return count;
        // End of file: asking for 100 bytes at offset 950 of a 1000-byte file returns 50.
        if (count == 0) break;
        done += count;
    }
    return done;
}

Disk::Result SystemDisk::write(int file, Offset offset, std::span<const std::byte> bytes) {
    while (!bytes.empty()) {
        const Result count = result_of([&] { return pwrite(file, bytes.data(), bytes.size(), offset); });
        // A write that takes no bytes would repeat this loop for ever, so it counts as an I/O
        // error.
        if (count <= 0) return count < 0 ? count : -EIO;
        bytes = bytes.subspan(count);
        offset += count;
    }
    return 0;
}

// Sets space aside without changing the file's length. A file system that cannot do so counts as
// success, so a later write can still meet ENOSPC.
Disk::Result SystemDisk::reserve(int file, ByteRange range) {
    const Result result =
        result_of([&] { return fallocate(file, FALLOC_FL_KEEP_SIZE, range.start, range.length); });
    return result == -EOPNOTSUPP || result == -ENOSYS ? 0 : result;
}

Disk::Result SystemDisk::truncate(int file, Offset size) {
    return result_of([&] { return ftruncate(file, size); });
}

Disk::Result SystemDisk::flush(int file) {
    return result_of([&] { return fdatasync(file); });
}

void SystemDisk::copy_access(int model, int file) {
    struct stat status = {};
    struct stat own = {};
    if (fstat(model, &status) < 0 || fstat(file, &own) < 0) return;
    constexpr auto same_owner = static_cast<uid_t>(-1);
    // Changing the owner takes privilege; without it the group alone is tried, and a refusal there
    // is passed over.
    if (fchown(file, status.st_uid, status.st_gid) < 0) std::ignore = fchown(file, same_owner, status.st_gid);
    // A folder can be entered as its model can, and hands its group on to what is made in it.
    constexpr mode_t folder_access = read_and_write_for_all | S_IXUSR | S_IXGRP | S_IXOTH | S_ISGID;
    // A regular file gets no execute rights: a model of 0755 gives 0644.
    fchmod(file, status.st_mode & (S_ISDIR(own.st_mode) ? folder_access : read_and_write_for_all));
}

// The lock belongs to this opening of the file, so two openings conflict even within one process.
// The call does not wait for a conflicting lock to go.
Disk::Result SystemDisk::lock(int file, ByteRange range, LockKind kind) {
    // Zeroed because the kernel refuses this kind of lock unless `l_pid` is 0.
    struct flock request = {};
    request.l_type = kind == LockKind::exclusive ? F_WRLCK : kind == LockKind::shared ? F_RDLCK : F_UNLCK;
    request.l_whence = SEEK_SET;
    request.l_start = range.start;
    request.l_len = range.length;
    const Result result = result_of([&] { return fcntl(file, F_OFD_SETLK, &request); });
    if (result == -EAGAIN || result == -EACCES) return 0;
    return result < 0 ? result : 1;
}

}  // namespace torvanek
