#pragma once

#include <algorithm>
#include <span>
#include <vector>

#include "platform/files/counted_file.h"

// A program that goes through a whole price file reads it a block of records at a time: one call for each
// record would cost more than all that the program does with the record.

namespace torvanek {

/// How many records one read brings in.
constexpr int records_in_block = 256;

/// Calls `visit(first, rows)` for the data records in file order, `first` being the number of `rows[0]`.
/// `rows` is the program's own copy, which it may change and write back. Each block is read when the loop
/// reaches it, as `all` reads each record.
template <class Record, class Header, class Visit>
void for_each_block(const CountedFile<Record, Header>& file, Visit visit, Caller caller = Caller::current()) {
    const RecordNumber past_last = file.count(caller) + 2;
    std::vector<Record> rows;
    for (RecordNumber first = 2; first < past_last; first += records_in_block) {
        rows.resize(std::min(records_in_block, past_last - first));
        file.read_bytes(first, std::as_writable_bytes(std::span(rows)), caller);
        visit(first, std::span(rows));
    }
}

/// Calls `visit(numbered)` for each data record in file order, as a loop over `all` would.
template <class Record, class Header, class Visit>
void for_each_row(const CountedFile<Record, Header>& file, Visit visit, Caller caller = Caller::current()) {
    const auto visit_each = [&](RecordNumber first, std::span<Record> rows) {
        for (const Record& row : rows) visit(Numbered<Record>{first++, row});
    };
    for_each_block(file, visit_each, caller);
}

}  // namespace torvanek
