#include "library/index/index_file.h"

#include <limits>
#include <map>

#include "library/common/texts.h"

namespace torvanek {
namespace {

constexpr int link_width = sizeof(Integer);
constexpr int capacity = std::numeric_limits<std::int16_t>::max() - 1;

std::string bytes_of(const RecordFile& file, RecordNumber record, Caller caller) {
    std::string bytes = blanks(file.record_length());
    file.read_bytes(record, std::as_writable_bytes(std::span(bytes)), caller);
    return bytes;
}

std::string image_of(Integer number) {
    const auto bytes = std::bit_cast<std::array<char, link_width>>(number);
    return {bytes.begin(), bytes.end()};
}

Integer link_in(std::string_view bytes) {
    return std::bit_cast<Integer>(std::array{bytes[bytes.size() - link_width], bytes.back()});
}

Search match(int number, const IndexEntry& entry) {
    return {.found = entry.live(), .entry = number, .record = entry.record};
}

}  // namespace

int IndexFile::count(Caller caller) const {
    const int count = read_as<Integer>(1, caller);
    if (count < 0 || (count > 0 && !holds(count + 1, caller)))
        damaged("its entry count is impossible", caller);
    return count;
}

IndexEntry IndexFile::entry(int number, Caller caller) const {
    const std::string bytes = bytes_of(*this, number + 1, caller);
    return {left(bytes, key_width_), link_in(bytes)};
}

void IndexFile::append(const IndexEntry& entry, Caller caller) const {
    const int before = count(caller);
    if (before >= capacity) throw FileFull(name(), caller);
    const std::string added = FNPADRIGHT(entry.key, record_length() - link_width) + image_of(entry.record);
    std::string header = empty(caller) ? blanks(record_length()) : bytes_of(*this, 1, caller);
    header.replace(0, link_width, image_of(before + 1));
    write_bytes(before + 2, std::as_bytes(std::span(added)), caller);
    write_bytes(1, std::as_bytes(std::span(header)), caller);
}

Search SPEBINRY(const IndexFile& index, std::string_view key, Caller caller) {
    int low = 1;
    int high = index.count(caller);
    int number = 0;
    while (low <= high) {
        // Where a key is repeated, the rounding of the middle decides which of its entries is found.
        number = nearest_even((low + high) / 2.0);
        const IndexEntry entry = index.entry(number, caller);
        if (key < entry.key) {
            high = number - 1;
        } else if (key > entry.key) {
            low = number + 1;
        } else if (entry.live()) {
            return match(number, entry);
        } else {
            break;
        }
    }
    for (; number > 0; --number) {
        const IndexEntry entry = index.entry(number, caller);
        if (entry.live() && entry.key <= key) return {.entry = number, .record = entry.record};
    }
    return {};
}

Search SPELNEAR(const IndexFile& index, std::string_view key, Caller caller) {
    const int count = index.count(caller);
    for (int number = 1; number <= count; ++number) {
        const IndexEntry entry = index.entry(number, caller);
        if (entry.key == key) return match(number, entry);
    }
    return {};
}

Search SPILNEAR(const OverflowList& list, std::string_view key) {
    int number = 0;
    for (const IndexEntry& entry : list) {
        ++number;
        if (entry.key == key) return {.found = true, .entry = number, .record = entry.record};
    }
    return {};
}

OverflowList SPREADOV(const IndexFile& index, Caller caller) {
    std::map<std::string, RecordNumber> first_records;
    const int count = index.count(caller);
    for (int number = 1; number <= count; ++number) {
        const IndexEntry entry = index.entry(number, caller);
        if (!is_free_marker(entry.key)) first_records.emplace(entry.key, entry.record);
    }
    OverflowList list;
    for (const auto& [key, record] : first_records) list.push_back({key, record});
    return list;
}

}  // namespace torvanek
