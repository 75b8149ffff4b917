#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/files/disk_file.h"
#include "platform/files/held_writes.h"

namespace torvanek {

/// A data file as one station has it: its locks, and the writes that the update in hand holds back.
class OpenFile {
public:
    /// A shared file is written by commits. A replacement is its station's alone and written at once.
    enum class Use { shared, replacement };

    /// What is locked for the whole file, however long it grows.
    static constexpr ByteRange all_records{0, Offset{1} << 62};

    OpenFile(std::string name, DiskFile file, Use use);

    const std::string& name() const { return name_; }

    /// This and all that need it are a `std::logic_error` once the file is closed.
    const DiskFile& on_disk() const;
    void close() { file_.reset(); }

    /// With the writes that are held back.
    Offset size();
    bool reaches(Offset end);
    void read(Offset offset, std::span<std::byte> bytes) const;

    /// A `std::logic_error` unless the bytes are locked.
    void write(Offset offset, std::span<const std::byte> bytes);
    const HeldWrites& held() const { return held_; }

    /// Sets aside the space that the held writes need, and gives the offset from which they are appended.
    Offset reserve_for_held();

    /// Shows other stations that this one has the file open. False while one has the sole use of it.
    bool try_mark_open() const;

    bool try_lock(ByteRange range);
    bool try_sole_use();
    bool has_sole_use() const { return sole_use_; }

    /// Drops the held writes and every lock but the mark of being open.
    void release() noexcept;

    /// From now on this is the file that `replacement` was, which is closed.
    void become(OpenFile& replacement);

private:
    /// The length of the file on the disk. Under the lock of all its records only this station changes it,
    /// and only when it commits, so the disk is asked once while the lock is held.
    Offset length_on_disk();

    /// A replacement is written at once, so what was read of it can change under the lock.
    bool keeps_reads() const { return holds_all_records_ && use_ == Use::shared; }
    void read_from_disk(Offset offset, std::span<std::byte> bytes) const;
    void forget_what_was_read() const noexcept;

    std::string name_;
    std::optional<DiskFile> file_;
    Use use_;
    HeldWrites held_;
    std::vector<ByteRange> locked_;
    bool sole_use_ = false;
    /// The file is at least this long: it never shrinks while it is open.
    Offset known_size_ = 0;
    /// The file is exactly `known_size_` long until the locks are released.
    bool size_is_exact_ = false;
    bool holds_all_records_ = false;
    /// What was read from the disk under the lock of all records, which no other station can change then: a
    /// record that an update looks at again is not read again. Up to `kept_bytes` of it, until the locks go.
    mutable HeldWrites read_;
    mutable Offset read_bytes_ = 0;
    Offset reserved_end_ = 0;
};

}  // namespace torvanek
