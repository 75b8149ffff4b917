#pragma once

#include <optional>
#include <vector>

#include "platform/files/counted_file.h"

// Small files whose entries are known by their number, from 1: terms, customer types.

namespace torvanek {

constexpr RecordNumber record_of_entry(int number) {
    return number + 1;
}

/// Nothing for a number that is not on file.
template <class Record, class Header>
std::optional<Record> table_entry(const CountedFile<Record, Header>& file, int number) {
    if (number < 1 || number > file.count()) return std::nullopt;
    return file.read(record_of_entry(number));
}

/// Every entry, number 1 first.
template <class Record, class Header>
std::vector<Record> read_table(const CountedFile<Record, Header>& file) {
    std::vector<Record> table;
    for (const auto& entry : file.all()) table.push_back(entry.fields);
    return table;
}

}  // namespace torvanek
