#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <utility>

#include "library/index/merged_index.h"

namespace torvanek {

/// The distinct keys of a merged index that have a master record and pass a test. Every question is put to
/// the index afresh, so no key is skipped or repeated however the direction changes.
class KeyOrder {
public:
    using Test = std::function<bool(const IndexEntry&)>;

    /// `index` must outlive this object.
    explicit KeyOrder(const MergedIndex& index, Test test = {}) : index_(index), test_(std::move(test)) {}

    std::optional<IndexEntry> first() const { return seek(SPLOWKEY, {}); }
    std::optional<IndexEntry> last() const { return seek(SPHIGKEY, after_last(index_)); }
    std::optional<IndexEntry> above(std::string_view key) const {
        return seek(SPLOWKEY, after_key(index_, key), [&](std::string_view other) { return other > key; });
    }
    std::optional<IndexEntry> below(std::string_view key) const {
        return seek(SPHIGKEY, before_key(index_, key), [&](std::string_view other) { return other < key; });
    }
    std::optional<IndexEntry> at_or_above(std::string_view key) const {
        return seek(SPLOWKEY, before_key(index_, key));
    }

private:
    /// `is_beyond` keeps a walk from going round in circles in an index that damage has left unsorted.
    std::optional<IndexEntry> seek(decltype(SPLOWKEY)& walk, WalkPosition position,
                                   const std::function<bool(std::string_view)>& is_beyond = {}) const {
        while (const auto step = walk(index_, position)) {
            const IndexEntry entry = {step->key, step->record};
            if (is_beyond && !is_beyond(entry.key)) continue;
            if (entry.live() && (!test_ || test_(entry))) return entry;
        }
        return {};
    }

    const MergedIndex& index_;
    Test test_;
};

}  // namespace torvanek
