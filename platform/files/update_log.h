#pragma once

#include <functional>
#include <optional>
#include <set>
#include <string>

#include "platform/clock.h"
#include "platform/fault.h"
#include "platform/files/disk_file.h"
#include "platform/files/log_entry.h"

namespace torvanek {

/// A failure that came too late to stop an update: the log has it, and recovery will finish it.
struct UnfinishedUpdate : Fault {
    explicit UnfinishedUpdate(const Fault& cause)
        : Fault(cause.code, std::string(cause.what()) + " The work is saved and will be completed.") {}
};

/// The log through which all stations of a folder change its files; docs/files.md explains it. Each call
/// takes the log's lock for as long as it needs it, and is error 70 when it cannot get it.
class UpdateLog {
public:
    static constexpr const char* name = "UPDATES.LOG";
    /// Holds the company's identity, which the log's entries carry. It is made when the log is first used.
    static constexpr const char* company_file = "COMPANY.ID";

    /// Gives the open file that a write names.
    using FileFinder = std::function<const DiskFile&(std::string_view name)>;

    UpdateLog(const DataFolder& folder, Clock& clock) : folder_(folder), clock_(clock) {}

    /// Empties the log if it can; what it cannot, the next station does.
    ~UpdateLog();

    UpdateLog(const UpdateLog&) = delete;
    UpdateLog& operator=(const UpdateLog&) = delete;

    /// Finishes an entry that is not done and cuts off a torn one.
    void recover();

    /// Recovers, makes the data files durable and leaves the log without entries.
    void empty();

    /// Empties the log so that not even a power failure brings an entry back. An old entry must never be
    /// replayed onto a replacement, nor rename one that is half built.
    void empty_for_replacement();

    /// Logs the entry, with the company's identity, and carries it out. A file of the entry that its name
    /// no longer leads to is error 53. After any fault but `UnfinishedUpdate`, none of it happens.
    void commit(LogEntry entry, const FileFinder& find);

private:
    class Turn;

    void join();
    CompanyIdentity company_identity() const;
    bool holds_unfinished_work_of_a_company() const;
    bool left_by_earlier_build() const;
    /// Gives what the log's name leads to.
    FileLook check_still_named() const;
    void check_still_named(const LogEntry& entry, const FileFinder& find, const FileLook& log) const;
    std::optional<std::string> misfit(const LogEntry& entry,
                                      std::set<std::string, std::less<>>& checked) const;
    Offset end() const;
    /// Without the lock, whether the log may hold work that is not done.
    bool may_be_pending() const;
    /// The marks of a log that ends at `log_end`; those of a log without entries are at its head.
    LogMarks marks(Offset log_end) const;
    void mark(Offset at, Offset end) const;

    /// Visits the sound entries from `start` on, and gives their end.
    Offset read_entries(Offset start, const std::function<void(const LogEntry&)>& visit) const;

    // These need the log's lock.
    Offset finish_pending() const;
    Offset replay(Offset start) const;
    bool has_fresh_head() const;
    void start_log() const;
    Offset append(Offset end, const LogEntry& entry) const;
    void carry_out(const LogEntry& entry, const FileFinder& find) const;
    void flush_files_and_clear(Offset first = log_head_size);

    const DataFolder& folder_;
    Clock& clock_;
    std::optional<DiskFile> file_;
    CompanyIdentity company_{};
    bool joined_ = false;
    bool flush_failed_ = false;
};

}  // namespace torvanek
