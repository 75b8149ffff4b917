#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>

#include "platform/files/files.h"

namespace torvanek {

/// A station's private file of fixed-length records in the data folder: not locked, not logged, and
/// deleted when this object goes.
class WorkFile {
public:
    /// Creates, exclusively, the first of `path(0)`, `path(1)` ... that no other station has taken.
    WorkFile(Files& files, const std::function<std::string(int attempt)>& path, int record_length,
             Caller caller = Caller::current());
    ~WorkFile();

    WorkFile(const WorkFile&) = delete;
    WorkFile& operator=(const WorkFile&) = delete;

    /// Which attempt gave the name.
    int attempt() const;
    int record_length() const;

    /// `bytes` may span several records, from `first` on. Bytes past the end read as zero.
    void read_bytes(RecordNumber first, std::span<std::byte> bytes, Caller caller = Caller::current()) const;
    void write_bytes(RecordNumber first, std::span<const std::byte> bytes, Caller caller = Caller::current());

    template <RecordLayout Record>
    Record read_as(RecordNumber record, Caller caller = Caller::current()) const {
        Record fields;
        read_bytes(record, std::as_writable_bytes(std::span(&fields, 1)), caller);
        return fields;
    }

    template <RecordLayout Record>
    void write_as(RecordNumber record, const Record& fields, Caller caller = Caller::current()) {
        write_bytes(record, std::as_bytes(std::span(&fields, 1)), caller);
    }

private:
    const DataFolder& folder_;
    int record_length_;
    int attempt_ = 0;
    std::string name_;
    std::optional<DiskFile> file_;
};

}  // namespace torvanek
