#pragma once

#include <memory>
#include <vector>

#include "platform/files/files.h"

namespace torvanek {

/// What an update locks. A file on its own stands for the lock on the whole of it.
struct Lock {
    Lock(const RecordFile& whole_file) : file(whole_file) {}

    RecordFile file;
    /// Above 0: only this record.
    RecordNumber record = 0;
    /// No other station may have the file open, or open it, while the lock is held.
    bool sole_use = false;
};

Lock record_lock(const RecordFile& file, RecordNumber record);
Lock sole_use(const RecordFile& file);

/// A change of shared files that happens wholly or not at all.
///
///     Update update(station.files, {arover, arcusts, ivtop});
///     auto header = ivtop.read(record);  // what was read before the locks is out of date
///     header.comment = comment;
///     ivtop.write(record, header);
///     update.commit();                   // without this line nothing is written
///
/// Writes are held back until `commit`; this station's reads see them. Updates do not nest.
class Update {
public:
    /// Takes the locks in the order given, all or none, so that stations cannot deadlock. While one is in
    /// use the error trap does the waiting, with no lock held.
    Update(Files& files, const std::vector<Lock>& locks, Caller caller = Caller::current());

    /// Drops whatever was not committed and releases the locks.
    ~Update();

    Update(const Update&) = delete;
    Update& operator=(const Update&) = delete;

    /// An empty file, named as `file` with ".NEW", that takes its place at `commit`. `file` must be locked
    /// for `sole_use`. Writes to the new file are not held back, so it may be of any size. Handles to
    /// `file` lead to the new contents after the commit; the handle returned is then of no more use.
    RecordFile replacement_for(const RecordFile& file, Caller caller = Caller::current());

    /// Makes every write happen, durably, and releases the locks. When it throws, either nothing was
    /// written or the fault's sentence says that the work is saved and will be completed.
    void commit(Caller caller = Caller::current());

private:
    struct Replacement {
        std::shared_ptr<OpenFile> old_file;
        std::shared_ptr<OpenFile> new_file;
    };

    void take_locks(const std::vector<Lock>& locks);
    static bool try_lock(const Lock& lock);
    bool is_replaced(const OpenFile& file) const;
    LogEntry prepare_entry() const;
    void make(Caller caller);
    void adopt_replacements();
    void release() noexcept;
    void end() noexcept;

    Files& files_;
    /// The locked files, each once.
    std::vector<std::shared_ptr<OpenFile>> locked_;
    std::vector<Replacement> replacements_;
    bool ended_ = false;
};

}  // namespace torvanek
