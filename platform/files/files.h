#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/clock.h"
#include "platform/fault.h"
#include "platform/files/attempts.h"
#include "platform/files/disk.h"
#include "platform/files/fields.h"
#include "platform/files/update_log.h"

namespace torvanek {

/// A record's place in its file, from 1. Every link in the files is one of these; 0 ends a chain.
using RecordNumber = int;

class OpenFile;

/// Where a record lies in the file of that name. A record below 1 is error 63.
ByteRange place_of(RecordNumber record, int record_length, const std::string& file);

/// A file of fixed-length records that stations share. This is a handle: copies are cheap, and all of them
/// see the writes of the update in hand. It is good until `Files::close_all_but` closes its file.
class RecordFile {
public:
    /// As messages name it: "IVTOP.RND".
    const std::string& name() const;
    int record_length() const;

    /// How many records the file is long, a last incomplete one included.
    int length(Caller caller = Caller::current()) const;
    bool empty(Caller caller = Caller::current()) const { return !holds(1, caller); }

    /// Whether the file reaches that record. Cheaper than `length`: an open file never shrinks.
    bool holds(RecordNumber record, Caller caller = Caller::current()) const;
    /// The same for the whole of the record: a file cut short in its middle does not hold it.
    bool holds_whole(RecordNumber record, Caller caller = Caller::current()) const;

    /// Never waits for a lock. Bytes past the end read as zero; a record below 1 is error 63.
    void read_bytes(RecordNumber record, std::span<std::byte> bytes, Caller caller = Caller::current()) const;

    /// Only inside an `Update` that has locked this file or this record.
    void write_bytes(RecordNumber record, std::span<const std::byte> bytes,
                     Caller caller = Caller::current()) const;

    template <RecordLayout Record>
    Record read_as(RecordNumber record, Caller caller = Caller::current()) const {
        Record fields;
        read_bytes(record, std::as_writable_bytes(std::span(&fields, 1)), caller);
        return fields;
    }

    template <RecordLayout Record>
    void write_as(RecordNumber record, const Record& fields, Caller caller = Caller::current()) const {
        write_bytes(record, std::as_bytes(std::span(&fields, 1)), caller);
    }

    /// Throws error 63 with "<name> is damaged: <what>."
    [[noreturn]] void damaged(std::string_view what, Caller caller = Caller::current()) const;

private:
    friend class Files;
    friend class Update;

    RecordFile(std::shared_ptr<OpenFile> file, int record_length);

    std::shared_ptr<OpenFile> file_;
    int record_length_;
};

/// One station's view of the data folder: its open files, its locks and the update log.
class Files {
public:
    /// Touches nothing until it is first used. Files in use, and other failures, go to `trap`.
    Files(std::filesystem::path folder, Disk& disk, Clock& clock, const Trap& trap);
    ~Files();

    Files(const Files&) = delete;
    Files& operator=(const Files&) = delete;

    /// Opens a file of the data folder, creating it when it is missing. A `\` in the path is a `/`.
    /// Opening it again is cheap.
    RecordFile open(std::string_view path, int record_length, Caller caller = Caller::current());

    /// The same for a file that must be there. Its absence is error 53, and nothing is created: the sentence
    /// names the file and says what is `needed` of it.
    RecordFile open_existing(std::string_view path, int record_length, const Need& needed,
                             Caller caller = Caller::current());

    /// Creates those of the files that are missing, empty and durable.
    void create(const std::vector<std::string>& paths, Caller caller = Caller::current());

    /// Whether the file is there, without creating it.
    bool exists(std::string_view path) const;

    /// Finishes the update of a station that died half-way. Every program start does this.
    void recover(Caller caller = Caller::current());

    /// Flushes the data files that the log names and empties it. Every hand-over does this. All that the log
    /// holds is made, so a failure says that the work is saved and will be completed.
    void empty_log(Caller caller = Caller::current());

    /// Deletes each `.NEW` file that the replacement of a file left when its station stopped, unless a
    /// station has that file or the new one open. A `.NEW` file with no file of its name beside it is a work
    /// file, and stays. Every station start does this.
    void discard_leftover_replacements(Caller caller = Caller::current());

    /// Until this call a file counts as open, and no other station can replace it. The menu does this.
    void close_all() { close_all_but({}); }

    /// The same for every file but those named in `kept` ("IVTOP.RND"), which stay open.
    void close_all_but(std::span<const std::string_view> kept);

private:
    friend class Update;
    friend class WorkFile;

    template <class Operation>
    auto trapped(Caller caller, Operation operation) const {
        return with_retries(trap_, [&] { return on_behalf_of(caller, operation); });
    }

    /// A file that has no `needed` is created when it is missing.
    RecordFile open_as(std::string_view path, int record_length, const std::optional<Need>& needed,
                       Caller caller);
    std::shared_ptr<OpenFile> open_shared(const std::string& name, const std::optional<Need>& needed);
    void discard_if_left_over(const std::string& name);

    DataFolder folder_;
    Clock& clock_;
    Trap trap_;
    UpdateLog log_;
    std::map<std::string, std::shared_ptr<OpenFile>, std::less<>> open_;
    bool updating_ = false;
};

}  // namespace torvanek
