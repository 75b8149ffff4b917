#include "platform/files/update_log.h"

#include <algorithm>
#include <array>
#include <map>
#include <set>
#include <utility>

#include "platform/files/attempts.h"
#include "platform/promise.h"
#include "platform/signals.h"

namespace torvanek {
namespace {

constexpr ByteRange turn_lock{0, 1};
constexpr ByteRange presence_lock{1, 1};
constexpr Offset first_entry = done_mark_size;

/// A log of this size is emptied before it takes another entry.
constexpr Offset large_log = 4 * 1024 * 1024;

[[noreturn]] void damaged(const std::string& what) {
    throw Fault(ErrorCode::damaged_file, std::string(UpdateLog::name) + " is damaged: " + what + ".");
}

void check_names(const LogEntry& entry, const DataFolder& folder) {
    const auto check = [&](std::string_view name) {
        if (folder.find_name(name) != name) damaged("it names a file outside the data folder");
    };
    for (const auto& write : entry.writes) check(write.file);
    for (const auto& rename : entry.renames) {
        check(rename.from);
        check(rename.to);
    }
}

}  // namespace

/// Holds the log's lock.
class UpdateLog::Turn {
public:
    explicit Turn(const UpdateLog& log) : file_(*log.file_) {
        Patience patience(log.clock_);
        while (!file_.try_lock(turn_lock, LockKind::exclusive)) patience.wait_for(name);
    }
    ~Turn() { file_.relax_lock(turn_lock, LockKind::none); }

    Turn(const Turn&) = delete;
    Turn& operator=(const Turn&) = delete;

private:
    const DiskFile& file_;
};

UpdateLog::~UpdateLog() {
    // A flush that has failed may succeed the next time with its data lost. Only a replay mends that.
    if (!joined_ || flush_failed_) return;
    try {
        empty();
    } catch (const Fault&) {
    } catch (const Interrupted&) {
    }
}

void UpdateLog::recover() {
    join();
    check_still_named();
    // Looking needs no lock: an entry that a dead station left stays pending until it is finished.
    if (done_end() == end()) return;
    const Turn turn(*this);
    finish_pending();
}

void UpdateLog::empty() {
    join();
    check_still_named();
    if (file_->size() == 0) return;
    const Turn turn(*this);
    finish_pending();
    flush_files_and_clear();
}

void UpdateLog::empty_for_replacement() {
    empty();
    // The station that emptied it may have died before its flush.
    file_->flush();
}

void UpdateLog::commit(LogEntry entry, const FileFinder& find) {
    join();
    const Turn turn(*this);
    check_still_named();
    entry.folder = folder_inode_;
    Offset start = finish_pending();
    if (start >= large_log) {
        flush_files_and_clear();
        start = first_entry;
    }
    const Offset end = append(start, entry);
    try {
        carry_out(entry, find);
        mark_done(end);
        if (!entry.renames.empty()) flush_files_and_clear();
    } catch (const Fault& fault) {
        throw UnfinishedUpdate(fault);
    }
}

void UpdateLog::join() {
    if (joined_) return;
    if (!file_) file_.emplace(folder_.open(name));
    folder_inode_ = folder_.inode();
    const Turn turn(*this);
    const bool alone = file_->try_lock(presence_lock, LockKind::exclusive);
    if (alone) {
        // No station may show itself present before the replay is through.
        file_->relax_lock(presence_lock, LockKind::none);
        // The power may have failed since the last station left, and the done mark then means nothing.
        if (file_->size() > 0) {
            replay(first_entry);
            flush_files_and_clear();
        }
        // The log may be new, and its entries are only as durable as its name.
        folder_.flush_names();
    }
    Patience patience(clock_);
    while (!file_->try_lock(presence_lock, LockKind::shared)) patience.wait_for(name);
    joined_ = true;
}

void UpdateLog::check_still_named() const {
    // Another station would recover from another log what this one leaves half done.
    if (!folder_.still_has(*file_)) {
        throw Fault(ErrorCode::file_not_found, std::string(name) +
                                                   " was deleted or replaced while this station was at work, "
                                                   "so it saves nothing more. Stop every station.");
    }
}

void UpdateLog::check_made_here(const LogEntry& entry, std::set<std::string, std::less<>>& checked) const {
    if (entry.folder != folder_inode_) damaged("it was written in another folder, so nothing of it is done");
    for (const auto& file : entry.files) {
        // A file grows with each entry that is done, so only its first entry tells what it was.
        if (!checked.emplace(file.name).second) continue;
        if (folder_.length_of(folder_.name_of(file.name)) < file.length)
            damaged("it was written against another " + std::string(file.name) +
                    ", so nothing of it is done");
    }
    for (const auto& rename : entry.renames) checked.emplace(rename.to);
}

Offset UpdateLog::end() const {
    return std::max(file_->size(), first_entry);
}

Offset UpdateLog::done_end() const {
    std::array<std::byte, done_mark_size> mark;
    file_->read(0, mark);
    return decode_done_mark(mark);
}

void UpdateLog::mark_done(Offset end) const {
    file_->write(0, encode_done_mark(end));
}

Offset UpdateLog::read_entries(Offset start, const std::function<void(const LogEntry&)>& visit) const {
    const Offset log_end = end();
    std::array<std::byte, entry_head_size> head;
    std::vector<std::byte> bytes;
    while (start < log_end) {
        file_->read(start, head);
        const auto size = entry_size(head, log_end - start);
        if (!size) break;
        bytes.resize(*size);
        file_->read(start, bytes);
        const auto entry = decode_entry(bytes);
        if (!entry) break;
        visit(*entry);
        start += *size;
    }
    return std::min(start, log_end);
}

Offset UpdateLog::finish_pending() const {
    const Offset done = done_end();
    return done == end() ? done : replay(done);
}

Offset UpdateLog::replay(Offset start) const {
    std::set<std::string, std::less<>> checked;
    const Offset sound_end = read_entries(start, [&](const LogEntry& entry) {
        check_names(entry, folder_);
        check_made_here(entry, checked);
    });
    // An entry is flushed before it is marked, so a marked one is never torn. Replaying only the entries
    // ahead of it would undo later work.
    if (sound_end < done_end()) damaged("a saved update cannot be read");
    if (sound_end < end()) file_->truncate(sound_end);
    // The writer may have died before its flush, and no data file may get ahead of the log.
    file_->flush();

    std::map<std::string_view, DiskFile> files;
    const FileFinder open_by_name = [&](std::string_view file) -> const DiskFile& {
        if (!files.contains(file)) files.emplace(file, folder_.open(std::string(file)));
        return files.at(file);
    };
    read_entries(start, [&](const LogEntry& entry) {
        carry_out(entry, open_by_name);
        // After a rename a name leads to another file.
        files.clear();
    });
    mark_done(sound_end);
    return sound_end;
}

Offset UpdateLog::append(Offset end, const LogEntry& entry) const {
    const std::vector<std::byte> bytes = encode_entry(entry);
    check_promise(decode_entry(bytes) == entry, "A log entry reads back as it was written.");
    bool whole = false;
    try {
        file_->write(end, bytes);
        whole = true;
        file_->flush();
    } catch (const Fault& fault) {
        try {
            file_->truncate(end);
            whole = false;
            file_->flush();
        } catch (const Fault&) {
            // Recovery cuts off a torn entry, but it will finish a whole one.
            if (whole) throw UnfinishedUpdate(fault);
        }
        throw;
    }
    return end + std::ssize(bytes);
}

void UpdateLog::carry_out(const LogEntry& entry, const FileFinder& find) const {
    for (const auto& write : entry.writes) find(write.file).write(write.offset, write.bytes);
    for (const auto& rename : entry.renames) folder_.rename(std::string(rename.from), std::string(rename.to));
}

void UpdateLog::flush_files_and_clear() {
    std::set<std::string, std::less<>> names;
    const auto note = [&](std::string_view file) {
        if (!names.contains(file)) names.emplace(file);
    };
    const Offset sound_end = read_entries(first_entry, [&](const LogEntry& entry) {
        for (const auto& write : entry.writes) note(write.file);
        for (const auto& rename : entry.renames) note(rename.to);
    });
    if (sound_end < end()) damaged("a saved update cannot be read");

    const bool failed_before = std::exchange(flush_failed_, true);
    std::set<std::string> subfolders;
    for (const std::string& file : names) {
        if (folder_.has(folder_.name_of(file))) folder_.open(file).flush();
        subfolders.insert(subfolder_of(file));
    }
    for (const std::string& subfolder : subfolders) folder_.flush_names(subfolder);
    flush_failed_ = failed_before;

    file_->truncate(0);
    file_->flush();
}

}  // namespace torvanek
