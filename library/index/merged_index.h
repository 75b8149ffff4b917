#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "library/index/index_file.h"

namespace torvanek {

/// A sorted index and its overflow list, walked as if they were one.
struct MergedIndex {
    std::optional<IndexFile> file;
    OverflowList overflow;
};

/// The entry last taken from each source; n + 0.5 stands between two entries. A new one stands before the
/// first key.
struct WalkPosition {
    float file = 0;
    float list = 0;
};

/// The position from which a downward walk starts.
WalkPosition after_last(const MergedIndex& index);

/// The positions just below and just above all the entries of `key`, whether it has any or not. A walk may
/// leave them in either direction; one that has begun keeps to its direction.
WalkPosition before_key(const MergedIndex& index, std::string_view key);
WalkPosition after_key(const MergedIndex& index, std::string_view key);

struct WalkStep {
    std::string key;
    RecordNumber record = 0;
    bool from_file = false;
};

/// The next higher, and the next lower, live key; nothing at the end. A key that is in both sources comes
/// from the file first, then from the list.
std::optional<WalkStep> SPLOWKEY(const MergedIndex& index, WalkPosition& position);
std::optional<WalkStep> SPHIGKEY(const MergedIndex& index, WalkPosition& position);

/// The master record of `key` in either source, the overflow list having the last word; 0 when there is none.
RecordNumber find_record(const MergedIndex& index, std::string_view key);

}  // namespace torvanek
