/*
 * Carries an update from its locks to its commit. The constructor takes the locks and has the log
 * recover before anything is read under them; writes then gather in the open files. `commit`
 * orders them into a log entry, hands it to the log and lets the old files take over their
 * replacements. `end` runs after success, failure or abandonment alike, and gives back the locks
 * and the station's right to start another update.
 */
#include "platform/files/update.h"

#include <algorithm>

#include "platform/files/open_file.h"
#include "platform/promise.h"
#include "platform/signals.h"

namespace torvanek {
namespace {

void check_write_order(const LogEntry& entry) {
    enum Stage { appended, counts, links };
    Stage reached = appended;
    for (const auto& write : entry.writes) {
        // A file's appended records begin at its length before.
        const auto file = std::find_if(entry.files.begin(), entry.files.end(),
                                       [&](const LogEntry::File& file) { return file.name == write.file; });
        check_promise(file != entry.files.end(), "An update writes only the files that it names.");
        // Offset 0 is tested first, so record 1 of an empty file belongs to `counts` although it
        // is also appended. In a file that was 1280 bytes long, a write at 1280 is `appended` and
        // one at 256 is in `links`.
        const Stage stage = write.offset == 0 ? counts : write.offset >= file->length ? appended : links;
        check_promise(stage >= reached,
                      "An update writes the appended records, then record 1 of each file, then the rest.");
        reached = stage;
    }
}

}  // namespace

Lock record_lock(const RecordFile& file, RecordNumber record) {
    // `try_lock` takes a record of 0 to mean the whole file, so a broken link must be stopped
    // here, before it becomes a much wider lock.
    if (record < 1) file.damaged("a link leads to record " + std::to_string(record));
    Lock lock(file);
    lock.record = record;
    return lock;
}

Lock sole_use(const RecordFile& file) {
    Lock lock(file);
    lock.sole_use = true;
    return lock;
}

Update::Update(Files& files, const std::vector<Lock>& locks, Caller caller) : files_(files) {
    if (files.updating_) throw std::logic_error("Updates do not nest.");
    stop_if_interrupted();
    for (const Lock& lock : locks) {
        const auto& file = lock.file.file_;
        const auto own = files.open_.find(file->name());
        // The handle must be the very file that this station has open under that name; one kept
        // from before the file was closed is refused.
        if (own == files.open_.end() || own->second != file) {
            throw std::logic_error(file->name() + " is not open at this station.");
        }
        // Several locks can name one file, which is listed once so that its writes enter the log
        // entry once.
        if (std::find(locked_.begin(), locked_.end(), file) == locked_.end()) locked_.push_back(file);
    }
    files.trapped(caller, [&] {
        try {
            take_locks(locks);
            // The last holder of these locks may have died in the middle of its writes.
            files.log_.recover();
        } catch (...) {
            // The destructor does not run when a constructor throws, so the locks are given back
            // here. That also lets a retry by the trap start from none.
            release();
            throw;
        }
    });
    // Set last: an update that failed to start must not block the next one.
    files.updating_ = true;
}

Update::~Update() {
    // Without a commit this abandons the update: held writes are dropped and new `.NEW` files
    // discarded.
    end();
}

void Update::take_locks(const std::vector<Lock>& locks) {
    for (Patience patience(files_.clock_);;) {
        const auto refused = std::find_if_not(locks.begin(), locks.end(), try_lock);
        if (refused == locks.end()) return;
        // All locks or none: if the second is refused, the first is given back before waiting. Two
        // stations that each held what the other wants would otherwise wait for each other.
        release();
        patience.wait_for(refused->file.name());
    }
}

bool Update::try_lock(const Lock& lock) {
    OpenFile& file = *lock.file.file_;
    if (lock.sole_use && !file.try_sole_use()) return false;
    return file.try_lock(lock.record > 0 ? place_of(lock.record, lock.file.record_length(), file.name())
                                         : OpenFile::all_records);
}

RecordFile Update::replacement_for(const RecordFile& file, Caller caller) {
    if (ended_ || !file.file_->has_sole_use() || is_replaced(*file.file_)) {
        throw std::logic_error(file.name() + " is replaced twice, or without the sole use of it.");
    }
    // "IVTOP.RND" gives "IVTOP.NEW".
    const std::string name = std::filesystem::path(file.name()).replace_extension(".NEW");
    const auto new_file = files_.trapped(caller, [&] {
        files_.log_.empty_for_replacement();
        files_.folder_.discard(name);
        auto created = files_.folder_.create(name);
        if (!created) throw Fault(ErrorCode::other_failure, "Cannot delete the leftover " + name + ".");
        created->copy_access_from(file.file_->on_disk());
        auto opened = std::make_shared<OpenFile>(name, std::move(*created), OpenFile::Use::replacement);
        // While it is marked as open, another station's `discard_leftover_replacements` spares the
        // file.
        if (!opened->try_mark_open()) throw Fault(ErrorCode::in_use, name + " is in use at another station.");
        return opened;
    });
    // From here on `end` discards the new file, unless `adopt_replacements` has cleared the list
    // first.
    replacements_.push_back({file.file_, new_file});
    return {new_file, file.record_length()};
}

bool Update::is_replaced(const OpenFile& file) const {
    return std::any_of(replacements_.begin(), replacements_.end(),
                       [&](const Replacement& replacement) { return replacement.old_file.get() == &file; });
}

void Update::commit(Caller caller) {
    if (ended_) throw std::logic_error("An update is committed twice.");
    try {
        make(caller);
    } catch (...) {
        // A failed commit ends the update as well: its writes and locks are gone, and the caller
        // must begin a new one.
        end();
        throw;
    }
    end();
}

void Update::make(Caller caller) {
    const auto find = [&](std::string_view name) -> const DiskFile& {
        return files_.open_.find(name)->second->on_disk();
    };
    // Once the log has the entry there is no trying again, so that failure goes past the trap.
    std::optional<UnfinishedUpdate> unfinished;
    files_.trapped(caller, [&] {
        // Prepared anew at each try. This leaves the held writes in place, so a retry finds the
        // same ones.
        LogEntry entry = prepare_entry();
        if (entry.writes.empty() && entry.renames.empty()) return;
        try {
            files_.log_.commit(std::move(entry), find);
        } catch (const UnfinishedUpdate& fault) {
            unfinished = fault;
        }
    });
    // Comes before the stored failure is thrown. Otherwise `end` would discard the new files of an
    // entry that the log already holds.
    adopt_replacements();
    if (unfinished) on_behalf_of(caller, [&] { throw *unfinished; });
}

LogEntry Update::prepare_entry() const {
    // A reader without a lock must never meet a count or a link ahead of its record. So the appended
    // records go first, then each file's record 1, which counts them, then the rest, which link to them.
    LogEntry entry;
    std::vector<LogEntry::Write> headers;
    std::vector<LogEntry::Write> rewritten;
    for (const auto& file : locked_) {
        // Writes held for the old contents are left out, as the new file takes their place.
        if (is_replaced(*file)) continue;
        // Must come before the pieces are sorted: the offset it gives divides appended records
        // from rewritten ones. It also asks for disk space before the log has the entry, while a
        // failure can still be retried.
        const Offset appended_from = file->reserve_for_held();
        if (!file->held().empty()) entry.files.push_back({file->name(), appended_from});
        for (const auto& [offset, bytes] : file->held().pieces()) {
            auto& group = offset == 0 ? headers : offset >= appended_from ? entry.writes : rewritten;
            // The entry borrows the name and the bytes, so the held writes must not change or be
            // released until the log is done with it.
            group.push_back({file->name(), offset, bytes});
        }
    }
    entry.writes.insert(entry.writes.end(), headers.begin(), headers.end());
    entry.writes.insert(entry.writes.end(), rewritten.begin(), rewritten.end());
    check_write_order(entry);

    for (const auto& [old_file, new_file] : replacements_) {
        // A replacement's bytes do not go through the log, which records just the rename. They and
        // the file's name must be on the disk before an entry relies on them.
        new_file->on_disk().flush();
        files_.folder_.flush_names(subfolder_of(new_file->name()));
        entry.renames.push_back({new_file->name(), old_file->name()});
    }
    return entry;
}

void Update::adopt_replacements() {
    for (const auto& [old_file, new_file] : replacements_) old_file->become(*new_file);
    replacements_.clear();
}

void Update::release() noexcept {
    for (const auto& file : locked_) file->release();
}

void Update::end() noexcept {
    // The destructor calls this again after a commit; the second call must not touch `updating_`,
    // which may by then belong to a later update.
    if (ended_) return;
    for (const auto& [old_file, new_file] : replacements_) {
        new_file->close();
        files_.folder_.discard(new_file->name());
    }
    release();
    files_.updating_ = false;
    ended_ = true;
}

}  // namespace torvanek
