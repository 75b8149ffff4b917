/*
 * Walks a sorted index file and its overflow list together, and looks up single keys in them.
 * Entries are numbered from 1 in both sources, and the merge and the binary search rely on keys in
 * ascending order. A walk position holds one float per source: step() advances both, hands out the
 * nearer key and puts the other source back by one. before_key() and after_key() stand halfway
 * between entries, so a walk can leave them either way.
 */
#include "library/index/merged_index.h"

#include <algorithm>
#include <cmath>

namespace torvanek {
namespace {

enum Direction { down = -1, up = 1 };

/// The sorted file, seen as the walk sees a source.
struct FileSource {
    const std::optional<IndexFile>& file;
    // Without a file the count is 0, which keeps entry() from being called on an empty optional.
    int count = file ? file->count() : 0;

    IndexEntry entry(int number) const { return file->entry(number); }
    static bool live(const IndexEntry& entry) { return entry.live(); }
};

struct ListSource {
    const OverflowList& list;
    int count = static_cast<int>(list.size());

    IndexEntry entry(int number) const { return list[number - 1]; }
    static bool live(const IndexEntry& entry) { return !is_free_marker(entry.key); }
};

/// The entry that a walk in this direction has just left behind.
int whole_position(float position, int count, Direction direction) {
    // Tested before the cast, which is undefined for a float too large for an int. At 2.5 an
    // upward walk has left 2 behind and goes on to 3; a downward one has left 3 and goes on to 2.
    constexpr float largest_position = 1e9F;
    if (position <= 0 || position > largest_position) return 0;
    const float whole = direction == up ? std::floor(position) : std::ceil(position);
    return std::min(static_cast<int>(whole), count + 1);
}

/// Moves `position` to the source's next live entry, and returns that.
template <class Source>
std::optional<IndexEntry> advance(const Source& source, float& position, Direction direction) {
    int number = whole_position(position, source.count, direction);
    std::optional<IndexEntry> candidate;
    while (!candidate && (direction == up ? number < source.count : number > 1)) {
        number += direction;
        if (IndexEntry entry = source.entry(number); source.live(entry)) candidate = std::move(entry);
    }
    // Set even when nothing was found: the position then rests at the source's end, and the next
    // call finds nothing either.
    position = static_cast<float>(number);
    return candidate;
}

// Putting a source back is why a walk cannot turn round: after an upward step the waiting position
// may name an entry already passed, which a downward step would skip.
std::optional<WalkStep> step(const MergedIndex& index, WalkPosition& position, Direction direction) {
    const auto filed = advance(FileSource{index.file}, position.file, direction);
    const auto listed = advance(ListSource{index.overflow}, position.list, direction);
    if (!filed && !listed) return {};

    const bool from_file =
        !listed || (filed && (direction == up ? filed->key <= listed->key : filed->key >= listed->key));
    // The candidate that has to wait is offered again at the next step.
    if (filed && listed) (from_file ? position.list : position.file) -= static_cast<float>(direction);
    const IndexEntry& taken = from_file ? *filed : *listed;
    return WalkStep{taken.key, taken.record, from_file};
}

/// The position between the keys for which `is_below` holds and the rest.
template <class Source, class Predicate>
float boundary(const Source& source, Predicate is_below) {
    // Entries 1 to `below` satisfy the predicate, those past `high` do not. The middle rounds up,
    // or `below` 1 and `high` 2 would try 1 forever. Keys A, C, E and "less than C" try 2, then 1,
    // and give 1.5.
    int below = 0;
    for (int high = source.count; below < high;) {
        const int middle = (below + high + 1) / 2;
        if (is_below(source.entry(middle).key)) {
            below = middle;
        } else {
            high = middle - 1;
        }
    }
    return static_cast<float>(below) + 0.5F;
}

template <class Predicate>
WalkPosition position_behind(const MergedIndex& index, Predicate is_below) {
    return {boundary(FileSource{index.file}, is_below), boundary(ListSource{index.overflow}, is_below)};
}

}  // namespace

WalkPosition after_last(const MergedIndex& index) {
    return {static_cast<float>(FileSource{index.file}.count + 1),
            static_cast<float>(index.overflow.size() + 1)};
}

WalkPosition before_key(const MergedIndex& index, std::string_view key) {
    return position_behind(index, [&](std::string_view other) { return other < key; });
}

WalkPosition after_key(const MergedIndex& index, std::string_view key) {
    return position_behind(index, [&](std::string_view other) { return other <= key; });
}

std::optional<WalkStep> SPLOWKEY(const MergedIndex& index, WalkPosition& position) {
    return step(index, position, up);
}

std::optional<WalkStep> SPHIGKEY(const MergedIndex& index, WalkPosition& position) {
    return step(index, position, down);
}

RecordNumber find_record(const MergedIndex& index, std::string_view key) {
    if (const Search listed = SPILNEAR(index.overflow, key); listed.record > 0) return listed.record;
    if (!index.file) return 0;
    if (const Search filed = SPEBINRY(*index.file, key); filed.found) return filed.record;

    // The search may have met the deleted one of several entries with this key.
    WalkPosition position = before_key(index, key);
    // The next live entry may belong to a higher key, so the key is compared again.
    const auto next = advance(FileSource{index.file}, position.file, up);
    return next && next->key == key ? next->record : 0;
}

}  // namespace torvanek
