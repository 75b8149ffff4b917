#pragma once

#include <map>
#include <span>
#include <vector>

#include "platform/files/disk.h"

namespace torvanek {

/// What an update has written to one file and not yet committed.
class HeldWrites {
public:
    /// By offset. No two overlap.
    using Pieces = std::map<Offset, std::vector<std::byte>>;

    void write(Offset offset, std::span<const std::byte> bytes);

    /// Lays what is held over `bytes`, which were read from the file at `offset`.
    void overlay(Offset offset, std::span<std::byte> bytes) const;

    /// Whether one piece holds all of `range`, so that the file need not be read for it.
    bool covers(ByteRange range) const;

    /// Where the last piece ends; 0 without one.
    Offset end() const;

    const Pieces& pieces() const { return pieces_; }
    void clear() { pieces_.clear(); }

private:
    Pieces pieces_;
};

}  // namespace torvanek
