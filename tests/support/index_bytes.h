#pragma once

#include <string>
#include <vector>

#include "library/index/index_file.h"

namespace torvanek {

/// The contents of an index file with these entries, whose keys fill their records up to the record number.
inline std::string index_bytes(const std::vector<IndexEntry>& entries, int key_bytes) {
    const auto two_bytes = [](auto number) {
        return std::string{static_cast<char>(number & 0xFF), static_cast<char>((number >> 8) & 0xFF)};
    };
    std::string bytes = two_bytes(entries.size()) + blanks(key_bytes);
    for (const auto& [key, record] : entries)
        bytes += left(key + blanks(key_bytes), key_bytes) + two_bytes(record);
    return bytes;
}

}  // namespace torvanek
