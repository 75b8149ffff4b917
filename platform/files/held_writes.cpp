/*
 * Keeps uncommitted writes in memory as sorted, non-overlapping places that point into one byte
 * buffer. A write replaces the bytes already held and appends the rest, so the latest bytes win.
 * For a read, the places are laid over what came from the disk, and the same binary search by end
 * finds the first place for both. Neighbouring places are not merged.
 */
#include "platform/files/held_writes.h"

#include <algorithm>

namespace torvanek {
namespace {

/// More room than this is given back when the update ends: few updates hold that much.
constexpr std::size_t kept_room = 1024 * 1024;

}  // namespace

void HeldWrites::write(Offset offset, std::span<const std::byte> bytes) {
    const Offset end = offset + std::ssize(bytes);
    // An index, because the insert below can invalidate iterators. With 10 to 20 held, a write of
    // 5 to 25 adds 5 to 10, overwrites 10 to 20 and adds 20 to 25: three places.
    auto index = first_ending_after(offset) - places_.begin();
    for (Offset at = offset; at < end; ++index) {
        const auto next = places_.begin() + index;
        const std::byte* from = bytes.data() + (at - offset);
        if (next == places_.end() || next->range.start > at) {
            const Offset gap_end = next == places_.end() ? end : std::min(end, next->range.start);
            // The place is made before its bytes are appended, while `bytes_.size()` is still
            // where they will begin.
            places_.insert(next, {{at, gap_end - at}, bytes_.size()});
            bytes_.insert(bytes_.end(), from, from + (gap_end - at));
            at = gap_end;
        } else {
            std::copy_n(from, std::min(end, next->range.end()) - at,
                        bytes_.data() + next->at + (at - next->range.start));
            at = next->range.end();
        }
    }
}

void HeldWrites::overlay(Offset offset, std::span<std::byte> bytes) const {
    const Offset end = offset + std::ssize(bytes);
    for (auto place = first_ending_after(offset); place != places_.end() && place->range.start < end;
         ++place) {
        const Offset at = std::max(offset, place->range.start);
        const Offset count = std::min(end, place->range.end()) - at;
        std::copy_n(bytes_.data() + place->at + (at - place->range.start), count,
                    bytes.data() + (at - offset));
    }
}

bool HeldWrites::covers(ByteRange range) const {
    const auto place = first_ending_after(range.start);
    // Places that only touch do not count as one: with 0 to 128 and 128 to 256 held, 100 to 200 is
    // not covered.
    return place != places_.end() && place->range.start <= range.start && range.end() <= place->range.end();
}

Offset HeldWrites::end() const {
    return places_.empty() ? 0 : places_.back().range.end();
}

void HeldWrites::clear() {
    places_.clear();
    bytes_.clear();
    if (bytes_.capacity() > kept_room) bytes_ = {};
}

std::vector<HeldWrites::Place>::const_iterator HeldWrites::first_ending_after(Offset offset) const {
    // Places that do not overlap end in the order in which they begin.
    return std::ranges::upper_bound(places_, offset, {},
                                    [](const Place& place) { return place.range.end(); });
}

}  // namespace torvanek
