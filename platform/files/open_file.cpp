/*
 * Gives one station its view of a data file: the disk's bytes with the held writes laid over them.
 * Writes to a shared file need a lock and stay in memory until a commit takes them from `held`; a
 * replacement is written straight to the disk. While all records are locked, the length and a
 * limited amount of what was read are remembered. `release` drops held writes, locks and that
 * memory together, since what is remembered holds good only under the lock.
 */
#include "platform/files/open_file.h"

#include <algorithm>
#include <stdexcept>

namespace torvanek {
namespace {

/// A byte beyond all records, of which every station that has the file open holds a shared lock.
constexpr ByteRange open_mark{OpenFile::all_records.length, 1};

/// Space is set aside in steps of this size, so that most commits need not ask for any.
constexpr Offset reserve_step = 64 * 1024;

/// Enough for the records that an update reads more than once; of a file that is read whole, only its start.
constexpr Offset kept_bytes = 64 * 1024;

}  // namespace

OpenFile::OpenFile(std::string name, DiskFile file, Use use)
    : name_(std::move(name)), file_(std::move(file)), use_(use) {}

const DiskFile& OpenFile::on_disk() const {
    if (!file_) throw std::logic_error(name_ + " is used after it was closed.");
    return *file_;
}

Offset OpenFile::size() {
    return std::max(length_on_disk(), held_.end());
}

bool OpenFile::reaches(Offset end) {
    // From cheap to dear: a remembered length and the held writes may answer before the disk has
    // to be asked.
    return end <= known_size_ || end <= held_.end() || end <= size();
}

void OpenFile::read(Offset offset, std::span<std::byte> bytes) const {
    if (!held_.covers({offset, std::ssize(bytes)})) read_from_disk(offset, bytes);
    held_.overlay(offset, bytes);
}

void OpenFile::write(Offset offset, std::span<const std::byte> bytes) {
    const Offset end = offset + std::ssize(bytes);
    if (use_ == Use::replacement) {
        on_disk().write(offset, bytes);
        known_size_ = std::max(known_size_, end);
        return;
    }
    const auto covers = [&](ByteRange range) { return range.start <= offset && end <= range.end(); };
    // One lock must cover the whole write; locks on two neighbouring records do not add up to one
    // for a write across both.
    if (std::none_of(locked_.begin(), locked_.end(), covers)) {
        throw std::logic_error(name_ + " is written without its lock.");
    }
    held_.write(offset, bytes);
}

Offset OpenFile::reserve_for_held() {
    const Offset end = held_.end();
    // The remembered length may lag behind other stations' appends, so it is refreshed before
    // anything counts as appended. If the held writes end within it, none of them is an append and
    // it will do as it is.
    if (end > known_size_) length_on_disk();
    if (end > known_size_ && end > reserved_end_) {
        // Rounds up past `end`: 70000 gives 131072, and so does exactly 65536.
        const Offset step_end = (end / reserve_step + 1) * reserve_step;
        on_disk().reserve({known_size_, step_end - known_size_});
        reserved_end_ = step_end;
    }
    return known_size_;
}

bool OpenFile::try_mark_open() const {
    return on_disk().try_lock(open_mark, LockKind::shared);
}

bool OpenFile::try_lock(ByteRange range) {
    if (!on_disk().try_lock(range, LockKind::exclusive)) return false;
    locked_.push_back(range);
    holds_all_records_ = holds_all_records_ || range == all_records;
    return true;
}

Offset OpenFile::length_on_disk() {
    if (size_is_exact_) return known_size_;
    known_size_ = on_disk().size();
    // Under a lock on single records other stations may still append, so the length is then only a
    // lower bound.
    size_is_exact_ = holds_all_records_;
    return known_size_;
}

bool OpenFile::try_sole_use() {
    sole_use_ = on_disk().try_lock(open_mark, LockKind::exclusive);
    return sole_use_;
}

void OpenFile::release() noexcept {
    held_.clear();
    forget_what_was_read();
    // One range takes in the locks on records, while the open mark begins just where it ends and
    // is kept.
    if (!locked_.empty()) file_->relax_lock(all_records, LockKind::none);
    if (sole_use_) file_->relax_lock(open_mark, LockKind::shared);
    locked_.clear();
    sole_use_ = false;
    size_is_exact_ = false;
    holds_all_records_ = false;
}

void OpenFile::become(OpenFile& replacement) {
    file_->swap_contents(*replacement.file_);
    replacement.close();
    forget_what_was_read();
    // The new contents may be shorter than the old, so nothing known of the old length may
    // survive; `reaches` would otherwise promise records that are gone.
    known_size_ = 0;
    size_is_exact_ = false;
    reserved_end_ = 0;
}

void OpenFile::read_from_disk(Offset offset, std::span<std::byte> bytes) const {
    const ByteRange range{offset, std::ssize(bytes)};
    if (!keeps_reads()) return on_disk().read(offset, bytes);
    if (read_.covers(range)) return read_.overlay(offset, bytes);
    on_disk().read(offset, bytes);
    // What does not fit is still read, just not kept. After 60000 bytes, a read of 8000 is not
    // kept, but a later one of 5000 is.
    if (read_bytes_ + range.length > kept_bytes) return;
    read_.write(offset, bytes);
    read_bytes_ += range.length;
}

void OpenFile::forget_what_was_read() const noexcept {
    read_.clear();
    read_bytes_ = 0;
}

}  // namespace torvanek
