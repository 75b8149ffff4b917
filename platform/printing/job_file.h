#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string_view>

namespace torvanek {

/// Throws the `std::system_error` of `errno` when a system call has returned a negative `result`.
void check_call(long result);

/// How the names of jobs that are still growing begin.
inline constexpr std::string_view hidden_job_prefix = ".job-";

/// A name in `folder` that listings leave out and no other job has.
std::filesystem::path hidden_job_name(const std::filesystem::path& folder);

class JobFile;

/// Gives a new file or folder the group and the sharing of the folder that it is in, whoever makes it, as
/// the data files have them.
void share_as(const std::filesystem::path& folder, const JobFile& made) noexcept;

/// `share_as` for a folder that is open.
void share_as(const JobFile& folder, const JobFile& made) noexcept;

/// An open file that print output is appended to. Failures throw `std::system_error`, and the caller words
/// the `Fault`.
class JobFile {
public:
    /// `flags` and `mode` are those of `open`.
    JobFile(const std::filesystem::path& file, int flags, mode_t mode = 0666);
    /// Opens `name` in the open `folder`, whatever leads to that folder meanwhile.
    JobFile(const JobFile& folder, const std::filesystem::path& name, int flags, mode_t mode = 0666);
    JobFile(JobFile&& other) noexcept;
    ~JobFile();

    JobFile(const JobFile&) = delete;
    JobFile& operator=(const JobFile&) = delete;
    JobFile& operator=(JobFile&& other) noexcept;

    /// Can be repeated after a failure without doubling anything.
    void append(std::string_view bytes);

    /// Once this has failed it fails for good, since the system may have dropped the bytes.
    void flush();

    int descriptor() const { return descriptor_; }
    off_t length() const { return length_; }

private:
    int descriptor_;
    off_t length_ = 0;
    int flush_error_ = 0;
};

}  // namespace torvanek
