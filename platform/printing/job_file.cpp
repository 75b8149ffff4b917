/*
 * Wraps a file descriptor that has one owner and turns failed system calls into
 * `std::system_error`. `append` writes at an offset that the object keeps itself, and `flush`
 * remembers its first failure; moving a `JobFile` hands on both along with the descriptor.
 */
#include "platform/printing/job_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <random>
#include <system_error>
#include <utility>

#include "platform/files/disk.h"

namespace torvanek {

// Call it straight after the system call, before anything else can change `errno`.
void check_call(long result) {
    if (result < 0) throw std::system_error(errno, std::generic_category());
}

std::filesystem::path hidden_job_name(const std::filesystem::path& folder) {
    std::random_device random;
    return folder /
           (std::string(hidden_job_prefix) + std::to_string(random()) + "-" + std::to_string(random()));
}

// Without O_NONBLOCK, the name of a pipe would hang the station.
JobFile::JobFile(const std::filesystem::path& file, int flags, mode_t mode)
    : descriptor_(open(file.c_str(), flags | O_CLOEXEC | O_NONBLOCK | O_NOCTTY, mode)) {
    // A constructor that throws runs no destructor, so a failed open leaves nothing to close.
    check_call(descriptor_);
}

JobFile::JobFile(const JobFile& folder, const std::filesystem::path& name, int flags, mode_t mode)
    : descriptor_(
          openat(folder.descriptor(), name.c_str(), flags | O_CLOEXEC | O_NONBLOCK | O_NOCTTY, mode)) {
    check_call(descriptor_);
}

JobFile::JobFile(JobFile&& other) noexcept
    : descriptor_(std::exchange(other.descriptor_, -1)),
      length_(other.length_),
      flush_error_(other.flush_error_) {}

JobFile& JobFile::operator=(JobFile&& other) noexcept {
    // Without this, a self-assignment would close the descriptor that it is about to keep.
    if (this == &other) return *this;
    if (descriptor_ >= 0) close(descriptor_);
    descriptor_ = std::exchange(other.descriptor_, -1);
    length_ = other.length_;
    flush_error_ = other.flush_error_;
    return *this;
}

void share_as(const std::filesystem::path& folder, const JobFile& made) noexcept {
    try {
        // A bare file name has an empty parent path, which stands for the current folder.
        share_as(JobFile(folder.empty() ? "." : folder, O_PATH | O_DIRECTORY), made);
    } catch (const std::system_error&) {
        // A folder that cannot be looked at leaves what is made the user's own, and the job goes on.
    }
}

void share_as(const JobFile& folder, const JobFile& made) noexcept {
    SystemDisk().copy_access(folder.descriptor(), made.descriptor());
}

JobFile::~JobFile() {
    if (descriptor_ >= 0) close(descriptor_);
}

// `length_` moves only when all bytes are written. If 30 of 50 bytes go out at length 100 and the
// next call fails, the length is still 100, and a repeat writes over those 30.
void JobFile::append(std::string_view bytes) {
    off_t end = length_;
    while (!bytes.empty()) {
        const ssize_t count = pwrite(descriptor_, bytes.data(), bytes.size(), end);
        check_call(count);
        // A write that takes nothing would keep the loop going forever, so it counts as a full
        // disk.
        if (count == 0) throw std::system_error(ENOSPC, std::generic_category());
        bytes.remove_prefix(count);
        end += count;
    }
    length_ = end;
}

void JobFile::flush() {
    // A device has nothing to flush, and says so with EINVAL.
    if (flush_error_ == 0 && fsync(descriptor_) != 0 && errno != EINVAL) flush_error_ = errno;
    // Later calls skip `fsync` and throw the stored error, because a second `fsync` may succeed
    // although the data was lost.
    if (flush_error_ != 0) throw std::system_error(flush_error_, std::generic_category());
}

}  // namespace torvanek
