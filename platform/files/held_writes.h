#pragma once

#include <ranges>
#include <span>
#include <vector>

#include "platform/files/disk.h"

namespace torvanek {

/// What an update has written to one file and not yet committed.
class HeldWrites {
public:
    struct Piece {
        Offset offset = 0;
        std::span<const std::byte> bytes;
    };

    void write(Offset offset, std::span<const std::byte> bytes);

    /// Lays what is held over `bytes`, which were read from the file at `offset`.
    void overlay(Offset offset, std::span<std::byte> bytes) const;

    /// Whether one piece holds all of `range`, so that the file need not be read for it.
    bool covers(ByteRange range) const;

    /// Where the last piece ends; 0 without one.
    Offset end() const;

    bool empty() const { return places_.empty(); }

    /// By offset, no two overlapping. Their bytes stay where they are until the next write or `clear`.
    auto pieces() const {
        return places_ | std::views::transform([this](const Place& place) {
                   return Piece{place.range.start, std::span(bytes_).subspan(place.at, place.range.length)};
               });
    }

    /// Keeps the room, so that the next update of the file need not ask for it again.
    void clear();

private:
    /// Where a piece's bytes are in `bytes_`.
    struct Place {
        ByteRange range;
        std::size_t at = 0;
    };

    /// The first place that ends after `offset`.
    std::vector<Place>::const_iterator first_ending_after(Offset offset) const;

    std::vector<Place> places_;
    std::vector<std::byte> bytes_;
};

}  // namespace torvanek
