#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

namespace torvanek {

/// A place in a file, or a number of bytes.
using Offset = std::int64_t;

struct ByteRange {
    Offset start = 0;
    Offset length = 0;

    Offset end() const { return start + length; }

    bool operator==(const ByteRange&) const = default;
};

enum class Opening { only_existing, only_new, folder };
enum class LockKind { none, shared, exclusive };

/// What the file system knows a file by. No two files that exist at once have the same.
struct FileIdentity {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;

    bool operator==(const FileIdentity&) const = default;
};

/// What a name leads to.
struct FileLook {
    FileIdentity identity;
    /// In nanoseconds, the last change of anything about the file: of its bytes, or of a folder's names.
    /// Nothing sets it back.
    std::int64_t changed = 0;
    /// The name is a symbolic link; the rest is of the file that it leads to.
    bool through_link = false;

    bool operator==(const FileLook&) const = default;
};

/// The one seam between the file layer and the operating system, where tests make calls fail.
class Disk {
public:
    /// What was asked for, or a negated `errno`.
    using Result = std::int64_t;

    virtual ~Disk() = default;

    /// Gives a descriptor that no child process inherits.
    virtual Result open(const std::filesystem::path& path, Opening opening) = 0;
    virtual void close(int file) = 0;
    virtual bool exists(const std::filesystem::path& path) = 0;
    virtual Result rename(const std::filesystem::path& from, const std::filesystem::path& to) = 0;
    virtual Result remove(const std::filesystem::path& path) = 0;

    /// The names of the files in a folder; none when it cannot be read.
    virtual std::vector<std::string> names_in(const std::filesystem::path& folder) = 0;

    /// Gives 1, and the identity of the open file in `identity`.
    virtual Result identify(int file, FileIdentity& identity) = 0;
    /// Gives 1, and what `path` leads to in `look`; 0 when it leads to none.
    virtual Result look_at(const std::filesystem::path& path, FileLook& look) = 0;
    virtual Result size(int file) = 0;

    /// Gives the number of bytes read, which falls short only at the end of the file.
    virtual Result read(int file, Offset offset, std::span<std::byte> bytes) = 0;
    virtual Result write(int file, Offset offset, std::span<const std::byte> bytes) = 0;

    /// Sets space aside, where the file system can, without changing the file's length.
    virtual Result reserve(int file, ByteRange range) = 0;
    virtual Result truncate(int file, Offset size) = 0;
    virtual Result flush(int file) = 0;

    /// Gives `file` the owner and group of `model`, a file or a folder, and its permissions to read and
    /// write, as far as this user may. A folder `file` takes those to enter it, and the passing on of its
    /// group, as well.
    virtual void copy_access(int model, int file) = 0;

    /// Never waits: gives 1 when the range is now locked as asked, 0 when another holder is in the way.
    /// Locks belong to the open file, so they end with it and with the process.
    virtual Result lock(int file, ByteRange range, LockKind kind) = 0;
};

class SystemDisk : public Disk {
public:
    Result open(const std::filesystem::path& path, Opening opening) override;
    void close(int file) override;
    bool exists(const std::filesystem::path& path) override;
    Result rename(const std::filesystem::path& from, const std::filesystem::path& to) override;
    Result remove(const std::filesystem::path& path) override;
    std::vector<std::string> names_in(const std::filesystem::path& folder) override;
    Result identify(int file, FileIdentity& identity) override;
    Result look_at(const std::filesystem::path& path, FileLook& look) override;
    Result size(int file) override;
    Result read(int file, Offset offset, std::span<std::byte> bytes) override;
    Result write(int file, Offset offset, std::span<const std::byte> bytes) override;
    Result reserve(int file, ByteRange range) override;
    Result truncate(int file, Offset size) override;
    Result flush(int file) override;
    void copy_access(int model, int file) override;
    Result lock(int file, ByteRange range, LockKind kind) override;
};

}  // namespace torvanek
