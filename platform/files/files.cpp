/*
 * Hands out `RecordFile` objects, which turn record numbers into byte places and pass reads and
 * writes to an `OpenFile`. `Files` keeps one `OpenFile` for a name, shared by the `RecordFile`
 * objects opened on it. A file is marked open to hold off a replacement, and the log is recovered
 * before the file is handed out, so that logged changes come first.
 * `discard_leftover_replacements` uses the same marks to tell an abandoned `.NEW` file from one
 * still being built.
 */
#include "platform/files/files.h"

#include <algorithm>
#include <set>

#include "platform/files/open_file.h"

namespace torvanek {

ByteRange place_of(RecordNumber record, int record_length, const std::string& file) {
    if (record < 1)
        throw Fault(ErrorCode::damaged_file, file + " has no record " + std::to_string(record) + ".");
    // Records count from 1: record 3 of 128 bytes runs from byte 256 up to 384. The product is
    // taken in 64 bits, since 1,000,000 records of 4,096 bytes already pass what a signed 32-bit
    // number holds.
    return {Offset{record - 1} * record_length, record_length};
}

RecordFile::RecordFile(std::shared_ptr<OpenFile> file, int record_length)
    : file_(std::move(file)), record_length_(record_length) {}

const std::string& RecordFile::name() const {
    return file_->name();
}

int RecordFile::record_length() const {
    return record_length_;
}

int RecordFile::length(Caller caller) const {
    const Offset size = on_behalf_of(caller, [&] { return file_->size(); });
    // Rounds up, so a partly written last record counts: 300 bytes of 128-byte records give 3. For
    // that record `holds` asks for a length of 257 and `holds_whole` for 384, so only the first is
    // met.
    const Offset records = (size + record_length_ - 1) / record_length_;
    if (records > std::numeric_limits<RecordNumber>::max()) damaged("it is impossibly long", caller);
    return static_cast<int>(records);
}

bool RecordFile::holds(RecordNumber record, Caller caller) const {
    if (record < 1) return false;
    return on_behalf_of(caller,
                        [&] { return file_->reaches(place_of(record, record_length_, name()).start + 1); });
}

bool RecordFile::holds_whole(RecordNumber record, Caller caller) const {
    if (record < 1) return false;
    return on_behalf_of(caller,
                        [&] { return file_->reaches(place_of(record, record_length_, name()).end()); });
}

void RecordFile::read_bytes(RecordNumber record, std::span<std::byte> bytes, Caller caller) const {
    on_behalf_of(caller, [&] { file_->read(place_of(record, record_length_, name()).start, bytes); });
}

void RecordFile::write_bytes(RecordNumber record, std::span<const std::byte> bytes, Caller caller) const {
    on_behalf_of(caller, [&] { file_->write(place_of(record, record_length_, name()).start, bytes); });
}

void RecordFile::damaged(std::string_view what, Caller caller) const {
    throw Fault(ErrorCode::damaged_file, name() + " is damaged: " + std::string(what) + ".", caller);
}

Files::Files(std::filesystem::path folder, Disk& disk, Clock& clock, const Trap& trap)
    : folder_(std::move(folder), disk), clock_(clock), trap_(trap), log_(folder_, clock) {}

Files::~Files() {
    // A `RecordFile` may still share the `OpenFile`, so dropping the map alone would not be sure
    // to close it.
    for (const auto& [name, file] : open_) file->close();
}

RecordFile Files::open(std::string_view path, int record_length, Caller caller) {
    return open_as(path, record_length, std::nullopt, caller);
}

RecordFile Files::open_existing(std::string_view path, int record_length, const Need& needed, Caller caller) {
    return open_as(path, record_length, needed, caller);
}

void Files::create(const std::vector<std::string>& paths, Caller caller) {
    trapped(caller, [&] {
        std::set<std::string> subfolders;
        for (const std::string& path : paths) {
            const std::string name = folder_.name_of(path);
            if (folder_.create(name)) subfolders.insert(subfolder_of(name));
        }
        // Flushed after all the creations, and once for a folder: `A`, `B` and `SUB/C` need two
        // flushes. Files that were already there add none.
        for (const std::string& subfolder : subfolders) folder_.flush_names(subfolder);
    });
}

RecordFile Files::open_as(std::string_view path, int record_length, const std::optional<Need>& needed,
                          Caller caller) {
    if (record_length < 1) throw std::logic_error("A record needs a length.");
    // A path spelled exactly as the name is found without resolving it; another spelling is
    // resolved below and meets the same entry. For a file already open, `needed` is not consulted.
    if (const auto known = open_.find(path); known != open_.end()) return {known->second, record_length};
    return trapped(caller, [&] {
        const std::string name = folder_.name_of(path);
        if (!open_.contains(name)) open_.emplace(name, open_shared(name, needed));
        return RecordFile(open_.at(name), record_length);
    });
}

std::shared_ptr<OpenFile> Files::open_shared(const std::string& name, const std::optional<Need>& needed) {
    for (Patience patience(clock_);; patience.wait_for(name)) {
        auto opened = needed ? folder_.open_existing(name, *needed) : folder_.open(name);
        auto file = std::make_shared<OpenFile>(name, std::move(opened), OpenFile::Use::shared);
        if (!file->try_mark_open()) continue;
        // No replacement can begin now, but one may have just ended, or be waiting in the log.
        log_.recover();
        // The mark is on the file that was opened. If the name by now leads to another, this one
        // is given up, and the loop waits and opens the name afresh.
        if (folder_.still_has(file->on_disk())) return file;
    }
}

bool Files::exists(std::string_view path) const {
    const auto name = folder_.find_name(path);
    // A path that leads out of the folder gives false here, where `name_of` would throw.
    return name && folder_.has(*name);
}

void Files::recover(Caller caller) {
    trapped(caller, [&] { log_.recover(); });
}

void Files::empty_log(Caller caller) {
    trapped(caller, [&] {
        try {
            log_.empty();
        } catch (const UnfinishedUpdate&) {
            throw;
        } catch (const Fault& fault) {
            // The log is not emptied, and recovery completes from it what the data files lack.
            if (fault.code != ErrorCode::disk_full && fault.code != ErrorCode::other_failure) throw;
            throw UnfinishedUpdate(fault);
        }
    });
}

void Files::discard_leftover_replacements(Caller caller) {
    trapped(caller, [&] {
        // Recovery comes before the listing, as it may carry out a logged rename and so use up a
        // `.NEW` file that would otherwise look abandoned.
        log_.recover();
        for (const std::string& name : folder_.names()) {
            if (std::filesystem::path(name).extension() == ".NEW") discard_if_left_over(name);
        }
    });
}

void Files::discard_if_left_over(const std::string& name) {
    const auto stem = std::filesystem::path(name).stem();
    // These stay open until the function returns, so the marks also cover the recovery and the
    // deletion below.
    std::vector<std::unique_ptr<OpenFile>> held;
    try {
        for (const std::string& other : folder_.names()) {
            if (std::filesystem::path(other).stem() != stem) continue;
            auto& file = held.emplace_back(std::make_unique<OpenFile>(
                other, folder_.open_existing(other, Need("it was listed a moment ago")),
                OpenFile::Use::shared));
            // Its builder has the new file open, and the sole use of the file that it replaces.
            if (!(other == name ? file->try_sole_use() : file->try_mark_open())) return;
        }
    } catch (const Fault& fault) {
        // Another station that is starting has just deleted it.
        if (fault.code == ErrorCode::file_not_found) return;
        throw;
    }
    // A work file that a program names so has no file beside it, and holds no lock while it is in use.
    if (held.size() < 2) return;
    // Its builder may have logged the renames just before it stopped.
    log_.recover();
    // If recovery has just renamed it into place, nothing is left under this name, and `discard`
    // ignores that.
    folder_.discard(name);
}

// `kept` holds names as `DataFolder` spells them. A `RecordFile` handed out earlier still points
// to the closed `OpenFile`; opening the name again makes a new one.
void Files::close_all_but(std::span<const std::string_view> kept) {
    if (updating_) throw std::logic_error("Files are closed inside an update.");
    std::erase_if(open_, [&](const auto& entry) {
        const auto& [name, file] = entry;
        if (std::ranges::find(kept, name) != kept.end()) return false;
        file->close();
        return true;
    });
}

}  // namespace torvanek
