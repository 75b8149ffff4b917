#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/files/files.h"

namespace torvanek {

struct IndexEntry {
    std::string key;
    /// In the master file. Below 1 the entry counts as absent.
    RecordNumber record = 0;

    bool live() const { return record > 0; }
};

/// A sorted or an overflow index: record 1 counts the entries, and each entry is a key, bytes that are not
/// compared, and a 2-byte record number. Keys compare as unsigned bytes, and only at their full width.
class IndexFile : public RecordFile {
public:
    IndexFile(const RecordFile& file, int key_width) : RecordFile(file), key_width_(key_width) {}

    int key_width() const { return key_width_; }

    /// The same file, compared over another width.
    IndexFile with_key_width(int key_width) const { return {*this, key_width}; }

    /// As it stands now. A count that the file cannot hold is error 63.
    int count(Caller caller = Caller::current()) const;

    /// Entries are numbered from 1.
    IndexEntry entry(int number, Caller caller = Caller::current()) const;

    /// Adds an entry at the end, inside an update. Throws `FileFull`.
    void append(const IndexEntry& entry, Caller caller = Caller::current()) const;

private:
    int key_width_;
};

/// The live entries of an overflow index, sorted by key.
using OverflowList = std::vector<IndexEntry>;

struct Search {
    bool found = false;
    /// The number of the entry that matched. After a binary search without a match, that of the nearest live
    /// entry below the key, 0 when there is none.
    int entry = 0;
    /// The master record; of use only when found.
    RecordNumber record = 0;
};

/// Binary search of a sorted index.
Search SPEBINRY(const IndexFile& index, std::string_view key, Caller caller = Caller::current());

/// Linear search of an overflow index, and of a list: the first entry with the key decides.
Search SPELNEAR(const IndexFile& index, std::string_view key, Caller caller = Caller::current());
Search SPILNEAR(const OverflowList& list, std::string_view key);

/// Loads an overflow index without its deleted and its repeated keys.
OverflowList SPREADOV(const IndexFile& index, Caller caller = Caller::current());

}  // namespace torvanek
