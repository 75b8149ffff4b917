#include "platform/files/update_log.h"

#include <algorithm>
#include <array>
#include <map>
#include <random>
#include <set>
#include <utility>

#include "platform/files/attempts.h"
#include "platform/promise.h"
#include "platform/signals.h"

namespace torvanek {
namespace {

constexpr ByteRange turn_lock{0, 1};
constexpr ByteRange presence_lock{1, 1};
constexpr Offset first_entry = log_head_size;

/// A log of this size is emptied before it takes another entry.
constexpr Offset large_log = 4 * 1024 * 1024;

constexpr const char* restore =
    " Restore the folder from a backup, together with the UPDATES.LOG and COMPANY.ID that were taken with it.";

[[noreturn]] void damaged(const std::string& what) {
    throw Fault(ErrorCode::damaged_file,
                std::string(UpdateLog::name) + " is damaged: " + what + "." + restore);
}

bool names_only_files_within(const LogEntry& entry, const DataFolder& folder) {
    const auto within = [&](std::string_view name) { return folder.find_name(name) == name; };
    return std::ranges::all_of(entry.files, within, &LogEntry::File::name) &&
           std::ranges::all_of(entry.writes, within, &LogEntry::Write::file) &&
           std::ranges::all_of(entry.renames, [&](const LogEntry::Rename& rename) {
               return within(rename.from) && within(rename.to);
           });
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
    if (!may_be_pending()) return;
    const Turn turn(*this);
    finish_pending();
}

void UpdateLog::empty() {
    join();
    check_still_named();
    if (file_->size() <= log_head_size) return;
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
    check_still_named(entry, find, check_still_named());
    entry.company = company_;
    Offset start = finish_pending();
    if (start >= large_log) {
        flush_files_and_clear();
        start = first_entry;
    }
    if (start == first_entry && !has_fresh_head()) start_log();
    const Offset end = append(start, entry);
    try {
        mark(begun_mark_at, end);
        carry_out(entry, find);
        mark(done_mark_at, end);
        if (!entry.renames.empty()) flush_files_and_clear();
    } catch (const Fault& fault) {
        throw UnfinishedUpdate(fault);
    }
}

void UpdateLog::join() {
    if (joined_) return;
    if (!file_) file_.emplace(folder_.open(name));
    const Turn turn(*this);
    company_ = company_identity();
    // An earlier build's log has no head. All of its work that is done is on the data files.
    if (left_by_earlier_build()) flush_files_and_clear(earlier_first_entry);
    const bool alone = file_->try_lock(presence_lock, LockKind::exclusive);
    if (alone) {
        // No station may show itself present before the replay is through.
        file_->relax_lock(presence_lock, LockKind::none);
        // The power may have failed since the last station left, and the done mark then means nothing.
        if (file_->size() > log_head_size) {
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

CompanyIdentity UpdateLog::company_identity() const {
    const DiskFile file = folder_.open(company_file);
    CompanyIdentity identity{};
    file.read(0, identity);
    if (identity != CompanyIdentity{}) return identity;
    // A new identity would disown the work for ever, and the lost one is the only proof of whose it is.
    if (holds_unfinished_work_of_a_company()) {
        throw Fault(ErrorCode::file_not_found,
                    std::string(company_file) + " is missing, and " + name +
                        " holds work that is not finished. Put back the " + company_file +
                        " that was copied with the folder, and the next start finishes the work.");
    }
    // Made at the first use of the log: when the company is founded, or at the first start of one that an
    // earlier build founded. One that is lost before its flush was never written into an entry.
    std::random_device random;
    for (auto& byte : identity) byte = static_cast<std::byte>(random());
    // All zeros is none.
    identity.back() |= std::byte{1};
    file.write(0, identity);
    file.flush();
    folder_.flush_names();
    return identity;
}

/// Entries that are not done, of this build and of a company's folder. An earlier build's log, and one that
/// no station of this system wrote, are left to be emptied or refused as they are.
bool UpdateLog::holds_unfinished_work_of_a_company() const {
    if (file_->size() <= log_head_size) return false;
    std::array<std::byte, log_head_size> head;
    file_->read(0, head);
    if (!is_head(head)) return false;
    bool found = false;
    read_entries(marks(end()).done_end, [&](const LogEntry& entry) {
        found = found || (entry.company != CompanyIdentity{} && names_only_files_within(entry, folder_));
    });
    return found;
}

bool UpdateLog::left_by_earlier_build() const {
    const Offset size = file_->size();
    if (size <= log_head_size) return false;
    std::array<std::byte, log_head_size> head;
    file_->read(0, head);
    return !is_head(head) && decode_mark(std::span(head).first<mark_size>()) == size;
}

FileLook UpdateLog::check_still_named() const {
    // Another station would recover from another log what this one leaves half done.
    const auto named = folder_.look_at(*file_);
    if (!named) {
        throw Fault(ErrorCode::file_not_found, std::string(name) +
                                                   " was deleted or replaced while this station was at work, "
                                                   "so it saves nothing more. Stop every station, then start "
                                                   "them again.");
    }
    return *named;
}

void UpdateLog::check_still_named(const LogEntry& entry, const FileFinder& find, const FileLook& log) const {
    folder_.look_at_names(log);
    for (const auto& file : entry.files) {
        // The work would go into a file that the folder no longer holds.
        if (!folder_.still_names(find(file.name))) {
            throw Fault(ErrorCode::file_not_found,
                        std::string(file.name) +
                            " was deleted or replaced while this station had it open, so this work is not "
                            "saved. Start the station again and enter it anew.");
        }
    }
}

std::optional<std::string> UpdateLog::misfit(const LogEntry& entry,
                                             std::set<std::string, std::less<>>& checked) const {
    if (!names_only_files_within(entry, folder_)) return "it names a file outside the data folder";
    if (entry.company != company_) return "it holds work of another company";
    for (const auto& file : entry.files) {
        // A file grows with each entry that is done, so only its first entry tells what it was.
        if (!checked.emplace(file.name).second) continue;
        if (folder_.length_of(std::string(file.name)) < file.length)
            return "it was written against another " + std::string(file.name);
    }
    for (const auto& rename : entry.renames) checked.emplace(rename.to);
    return std::nullopt;
}

Offset UpdateLog::end() const {
    return std::max(file_->size(), first_entry);
}

bool UpdateLog::may_be_pending() const {
    const Offset size = file_->size();
    if (size <= log_head_size) return false;
    std::array<std::byte, log_head_size> head;
    file_->read(0, head);
    return !is_head(head) || decode_mark(std::span(head).subspan<done_mark_at, mark_size>()) != size;
}

LogMarks UpdateLog::marks(Offset log_end) const {
    if (log_end <= log_head_size) return {};
    std::array<std::byte, log_head_size> head;
    file_->read(0, head);
    // Entries follow only a head that is on the disk, so this is not the trace of a power failure.
    if (!is_head(head)) {
        damaged(
            "its head cannot be read, so nothing of its work is done (a log that an earlier build left with "
            "work unfinished reads so too: that build finishes it)");
    }
    // A mark is torn only by a write that failed right after an entry was flushed whole: every entry
    // ahead of it can be read, and none is known to be done.
    const auto done = decode_mark(std::span(head).subspan<done_mark_at, mark_size>());
    const auto begun = decode_mark(std::span(head).subspan<begun_mark_at, mark_size>());
    const Offset done_end = std::max(done.value_or(first_entry), first_entry);
    return {done_end, std::max(begun.value_or(log_end), done_end)};
}

void UpdateLog::mark(Offset at, Offset end) const {
    file_->write(at, encode_mark(end));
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
    const Offset log_end = end();
    const Offset done = marks(log_end).done_end;
    return done == log_end ? done : replay(done);
}

Offset UpdateLog::replay(Offset start) const {
    const LogMarks marks = this->marks(end());
    std::set<std::string, std::less<>> checked;
    std::optional<std::string> misfit;
    const Offset sound_end = read_entries(start, [&](const LogEntry& entry) {
        if (!misfit) misfit = this->misfit(entry, checked);
    });
    // Only an entry whose writes never began may be torn: its station died before the append was flushed.
    if (sound_end < marks.begun_end)
        damaged(
            "an update that was being carried out cannot be read in full, so the data files may hold part of it");
    if (sound_end < end()) file_->truncate(sound_end);
    // The writer may have died before its flush, and no data file may get ahead of the log.
    file_->flush();
    if (misfit) {
        // What is done is on the data files already, so such a log is only emptied.
        if (marks.done_end < sound_end) damaged(*misfit + ", so nothing of it is done");
        return sound_end;
    }

    std::map<std::string_view, DiskFile> files;
    const FileFinder open_by_name = [&](std::string_view file) -> const DiskFile& {
        if (!files.contains(file)) files.emplace(file, folder_.open(std::string(file)));
        return files.at(file);
    };
    if (sound_end > start) mark(begun_mark_at, sound_end);
    read_entries(start, [&](const LogEntry& entry) {
        carry_out(entry, open_by_name);
        // After a rename a name leads to another file.
        files.clear();
    });
    mark(done_mark_at, sound_end);
    return sound_end;
}

bool UpdateLog::has_fresh_head() const {
    std::array<std::byte, log_head_size> head;
    file_->read(0, head);
    return std::ranges::equal(head, encode_head({}));
}

void UpdateLog::start_log() const {
    // Entries follow only a head that is on the disk: one that cannot be read ahead of them is damage.
    file_->write(0, encode_head({}));
    file_->flush();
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

void UpdateLog::flush_files_and_clear(Offset first) {
    std::set<std::string, std::less<>> noted;
    const std::string* last = nullptr;
    std::set<std::string, std::less<>> names;
    const auto note = [&](std::string_view file) {
        // The entries name the same few files again and again, mostly several times in a row.
        if (last && *last == file) return;
        auto known = noted.find(file);
        if (known == noted.end()) {
            known = noted.emplace(file).first;
            // A log of other books may name what is not a file of this folder.
            if (const auto name = folder_.find_name(file)) names.insert(*name);
        }
        last = &*known;
    };
    const Offset sound_end = read_entries(first, [&](const LogEntry& entry) {
        for (const auto& write : entry.writes) note(write.file);
        for (const auto& rename : entry.renames) note(rename.to);
    });
    if (sound_end < end()) damaged("a saved update cannot be read");

    const bool failed_before = std::exchange(flush_failed_, true);
    std::set<std::string> subfolders;
    for (const std::string& file : names) {
        if (folder_.has(file)) folder_.open(file).flush();
        subfolders.insert(subfolder_of(file));
    }
    for (const std::string& subfolder : subfolders) folder_.flush_names(subfolder);
    flush_failed_ = failed_before;

    // Cut off first: an entry never stands behind marks that say that none has begun.
    file_->truncate(log_head_size);
    file_->write(0, encode_head({}));
    file_->flush();
}

}  // namespace torvanek
