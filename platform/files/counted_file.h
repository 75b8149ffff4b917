#pragma once

#include <limits>
#include <string_view>
#include <vector>

#include "platform/files/files.h"

namespace torvanek {

/// A record with its place in the file.
template <class Record>
struct Numbered {
    RecordNumber record = 0;
    Record fields;
};

/// A record 1 that holds only the count.
template <class Count, int Length>
struct CountHeader {
    Count record_count;
    Reserved<Length - sizeof(Count)> reserved;
};

/// What the count of a file covers: every record that it holds, in a file that grows only at its end, or the
/// records in use, in a file whose count falls back when its table is written anew.
enum class Counted { all_records, records_in_use };

/// A file whose record 1, a `Header`, begins with the `record_count` of the data records behind it, freed
/// ones included. Data records are numbered as the links number them: from 2.
template <RecordLayout Record, RecordLayout Header = CountHeader<Integer, sizeof(Record)>>
class CountedFile : public RecordFile {
public:
    static_assert(sizeof(Header) == sizeof(Record));

    /// The last record's number must still fit a link as wide as the count.
    static constexpr int capacity = std::numeric_limits<decltype(Header{}.record_count.value())>::max() - 1;

    explicit CountedFile(const RecordFile& file, Counted counted = Counted::records_in_use)
        : RecordFile(file), counted_(counted) {}

    /// A new header when the file is empty.
    Header header(Caller caller = Caller::current()) const {
        return empty(caller) ? Header{} : read_as<Header>(1, caller);
    }
    void write_header(const Header& header, Caller caller = Caller::current()) const {
        write_as(1, header, caller);
    }

    /// A count that the file cannot hold, or whose last record is cut short, is error 63.
    int count(Caller caller = Caller::current()) const {
        // Record 1 whole, which the update that appends then finds kept while it holds the lock.
        const int count = read_as<Header>(1, caller).record_count;
        if (count < 0 || count > capacity || (count > 0 && !holds(count + 1, caller)))
            damaged("its record count is impossible", caller);
        if (count > 0 && !holds_whole(count + 1, caller)) damaged("its last record is cut short", caller);
        return count;
    }

    /// A record outside the file, or the header, is error 63.
    Record read(RecordNumber record, Caller caller = Caller::current()) const {
        check_link(record, caller);
        return read_as<Record>(record, caller);
    }
    void write(RecordNumber record, const Record& fields, Caller caller = Caller::current()) const {
        check_link(record, caller);
        write_as(record, fields, caller);
    }

    /// Adds a record at the end and counts it. Throws `FileFull`. In a file whose count covers all its
    /// records, a whole record behind the last one counted is error 63: the new record would take its place.
    /// The space that a commit sets aside lies beyond the file's length, and holds no record.
    RecordNumber append(const Record& fields, Caller caller = Caller::current()) const {
        const int before = count(caller);
        if (counted_ == Counted::all_records && holds_whole(before + 2, caller))
            damaged("its record count leaves out records that follow it", caller);
        if (before >= capacity) throw FileFull(name(), caller);
        Header first = header(caller);
        first.record_count = before + 1;
        write_as(before + 2, fields, caller);
        write_header(first, caller);
        return before + 2;
    }

    /// Every data record in file order, read as the loop reaches it:
    /// `for (const auto& [record, item] : inventor.all())`.
    auto all(Caller caller = Caller::current()) const { return Range{*this, count(caller) + 2, caller}; }

    /// The records from `first` on through the field `next`, freed ones included. A link below 1 ends the
    /// chain; one outside the file, or a loop, is error 63.
    template <class Link>
    std::vector<Numbered<Record>> chain(RecordNumber first, Link Record::*next,
                                        Caller caller = Caller::current()) const {
        return chain(first, next, "a chain loops", caller);
    }

    /// The same, with what a loop is said to be: "the orders of customer ANCHOR loop".
    template <class Link>
    std::vector<Numbered<Record>> chain(RecordNumber first, Link Record::*next, std::string_view loop,
                                        Caller caller = Caller::current()) const {
        std::vector<Numbered<Record>> records;
        ReadAhead ahead;
        for (RecordNumber record = first; record > 0; record = records.back().fields.*next) {
            // A loop comes back to the record halfway along the walk within two rounds.
            if (!records.empty() && record == records[records.size() / 2].record) damaged(loop, caller);
            const RecordNumber before = records.empty() ? 0 : records.back().record;
            records.push_back({record, chain_record(record, before, ahead, caller)});
        }
        return records;
    }

private:
    /// Records of a chain read in one call, from `first` on.
    struct ReadAhead {
        RecordNumber first = 0;
        std::vector<Record> records;

        const Record* find(RecordNumber record) const {
            const auto at = record - first;
            return first > 0 && at >= 0 && at < std::ssize(records) ? &records[at] : nullptr;
        }
    };

    static constexpr int most_read_ahead = 16;

    /// A chain that has gone on to the next record in the file, as the lines of a document mostly do, is read
    /// on in one call. Only whole records that the file holds are read ahead, so that none of them reads as
    /// zeros.
    Record chain_record(RecordNumber record, RecordNumber before, ReadAhead& ahead, Caller caller) const {
        check_link(record, caller);
        if (const Record* read_already = ahead.find(record)) return *read_already;
        if (record != before + 1) return read_as<Record>(record, caller);
        int count = 1;
        while (count < most_read_ahead && holds_whole(record + count, caller)) ++count;
        ahead.first = record;
        ahead.records.resize(count);
        read_bytes(record, std::as_writable_bytes(std::span(ahead.records)), caller);
        return ahead.records.front();
    }

    struct Range {
        struct Iterator {
            const Range* range;
            RecordNumber record;

            Numbered<Record> operator*() const {
                return {record, range->file.template read_as<Record>(record, range->caller)};
            }
            void operator++() { ++record; }
            bool operator==(const Iterator&) const = default;
        };

        RecordFile file;
        RecordNumber past_last;
        Caller caller;

        Iterator begin() const { return {this, 2}; }
        Iterator end() const { return {this, past_last}; }
    };

    void check_link(RecordNumber record, Caller caller) const {
        if (record >= 2 && holds_whole(record, caller)) return;
        if (record >= 2 && holds(record, caller))
            damaged("record " + std::to_string(record) + " is cut short", caller);
        damaged("a link leads to record " + std::to_string(record) + ", which it does not hold", caller);
    }

    Counted counted_;
};

}  // namespace torvanek
