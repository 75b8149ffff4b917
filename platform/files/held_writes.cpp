#include "platform/files/held_writes.h"

#include <algorithm>

namespace torvanek {
namespace {

Offset end_of(const HeldWrites::Pieces::value_type& piece) {
    return piece.first + std::ssize(piece.second);
}

auto first_ending_after(auto& pieces, Offset offset) {
    const auto next = pieces.upper_bound(offset);
    return next != pieces.begin() && end_of(*std::prev(next)) > offset ? std::prev(next) : next;
}

}  // namespace

void HeldWrites::write(Offset offset, std::span<const std::byte> bytes) {
    const Offset end = offset + std::ssize(bytes);
    auto piece = first_ending_after(pieces_, offset);
    for (Offset at = offset; at < end; at = end_of(*piece++)) {
        if (piece == pieces_.end() || piece->first > at) {
            const Offset gap_end = piece == pieces_.end() ? end : std::min(end, piece->first);
            piece = pieces_.emplace_hint(piece, at, std::vector<std::byte>(gap_end - at));
        }
        std::copy_n(&bytes[at - offset], std::min(end, end_of(*piece)) - at,
                    &piece->second[at - piece->first]);
    }
}

void HeldWrites::overlay(Offset offset, std::span<std::byte> bytes) const {
    if (bytes.empty()) return;
    const Offset end = offset + std::ssize(bytes);
    for (auto piece = first_ending_after(pieces_, offset); piece != pieces_.end() && piece->first < end;
         ++piece) {
        const Offset at = std::max(offset, piece->first);
        std::copy_n(&piece->second[at - piece->first], std::min(end, end_of(*piece)) - at,
                    &bytes[at - offset]);
    }
}

bool HeldWrites::covers(ByteRange range) const {
    const auto piece = first_ending_after(pieces_, range.start);
    return piece != pieces_.end() && piece->first <= range.start && range.end() <= end_of(*piece);
}

Offset HeldWrites::end() const {
    return pieces_.empty() ? 0 : end_of(*pieces_.rbegin());
}

}  // namespace torvanek
