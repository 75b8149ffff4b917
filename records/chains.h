#pragma once

#include <vector>

#include "platform/files/counted_file.h"
#include "platform/promise.h"

namespace torvanek {

/// Appends `added` to the file and links them, in their order, behind the last record of the chain that
/// starts at `first`; inside an update that holds the file. Returns the start of the chain, for its owner
/// to keep: it is new when the chain was empty. Throws `FileFull`.
template <class Record, class Header, class Link>
[[nodiscard]] RecordNumber append_to_chain(const CountedFile<Record, Header>& file, RecordNumber first,
                                           Link Record::*next, std::vector<Record> added) {
    const auto chain = file.chain(first, next);
    RecordNumber last = chain.empty() ? 0 : chain.back().record;
    for (Record& fields : added) {
        fields.*next = 0;
        const RecordNumber record = file.append(fields);
        if (last == 0) {
            first = record;
        } else {
            Record before = file.read(last);
            // The walk stops at a link that leads nowhere, and each record added since links nowhere.
            check_promise(before.*next <= 0, "A chain grows only from its last record.");
            before.*next = record;
            file.write(last, before);
        }
        last = record;
    }
    return first;
}

/// The record that was appended last.
template <class Record, class Header>
RecordNumber newest_record(const CountedFile<Record, Header>& file) {
    return file.count() + 1;
}

/// The records of a chain that are not free, in chain order.
template <class Record, class Header, class Link>
std::vector<Numbered<Record>> live_chain(const CountedFile<Record, Header>& file, RecordNumber first,
                                         Link Record::*next, Caller caller = Caller::current()) {
    auto chain = file.chain(first, next, caller);
    std::erase_if(chain, [](const Numbered<Record>& link) { return link.fields.is_free(); });
    return chain;
}

}  // namespace torvanek
