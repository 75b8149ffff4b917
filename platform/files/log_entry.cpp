/*
 * Turns update entries and log marks into bytes and back, and tells whole ones from torn ones.
 * Writing goes through `Writer`, which appends to a buffer; decoding goes through `Reader`, which
 * hands out views and remembers whether it ever ran short. An entry is vouched for by its length
 * and checksum, a mark by its inverted copy. Decoded names and bytes point into the input, which
 * must outlive them.
 */
#include "platform/files/log_entry.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

namespace torvanek {
namespace {

using Number = std::uint64_t;
using NumberBytes = std::array<std::byte, sizeof(Number)>;
using Bytes = std::span<const std::byte>;

constexpr std::array<char, 8> signature = {'U', 'P', 'D', 'L', 'O', 'G', '-', '2'};

// Reversing is its own inverse, so the same function serves for writing and for reading.
NumberBytes in_log_order(NumberBytes bytes) {
    if constexpr (std::endian::native == std::endian::big) std::reverse(bytes.begin(), bytes.end());
    return bytes;
}

NumberBytes bytes_of(Number number) {
    return in_log_order(std::bit_cast<NumberBytes>(number));
}

/// Missing bytes count as zero.
Number number_at(Bytes bytes) {
    NumberBytes number{};
    // A copy of a fixed length is a single load.
    if (bytes.size() >= number.size())
        std::copy_n(bytes.begin(), number.size(), number.begin());
    else
        std::copy(bytes.begin(), bytes.end(), number.begin());
    return std::bit_cast<Number>(in_log_order(number));
}

/// Each round is one-to-one, so a change within any 8 bytes always shows. Zeros do not sum to zero.
Number checksum(Bytes bytes) {
    // Multiplying by an odd number can be undone modulo 2^64, which keeps the round one-to-one; an
    // even one would lose the top bit.
    constexpr Number odd_multiplier = 0x9E3779B97F4A7C15;
    // The length goes in because a short last group is padded with zeros: without it, a body and
    // the same body with a zero byte added could have the same sum. An empty body gives all ones.
    Number sum = ~Number{bytes.size()};
    for (std::size_t at = 0; at < bytes.size(); at += sizeof(Number)) {
        sum = (sum ^ number_at(bytes.subspan(at))) * odd_multiplier;
        // Multiplication carries changes upwards only; this brings the high half down into the low
        // half. It can be undone too, as the high half itself stays as it was.
        sum ^= sum >> 32;
    }
    return sum;
}

struct Writer {
    void number(Number value) { raw(bytes_of(value)); }
    void text(std::string_view text) { run(std::as_bytes(std::span(text))); }
    void run(Bytes run) {
        number(run.size());
        raw(run);
    }
    void raw(Bytes more) { bytes.insert(bytes.end(), more.begin(), more.end()); }

    std::vector<std::byte> bytes;
};

/// Reading past the end gives nothing and clears `sound`.
struct Reader {
    Number number() { return number_at(raw(sizeof(Number))); }
    Bytes run() { return raw(number()); }
    std::string_view text() {
        const Bytes text = run();
        return {reinterpret_cast<const char*>(text.data()), text.size()};
    }
    Bytes raw(Number count) {
        // Once cleared, `sound` stays cleared, and later reads give empty runs and zeros. Callers
        // can therefore read a whole entry and test once at the end.
        sound = sound && count <= rest.size();
        const Bytes taken = rest.first(sound ? count : 0);
        rest = rest.subspan(taken.size());
        return taken;
    }

    Bytes rest;
    bool sound = true;
};

std::size_t encoded_size(const LogEntry& entry) {
    // Four numbers' worth: the company's 8 bytes and the three counts. This sum must follow the
    // layout in `encode_entry`, since it also becomes the length stored in the entry, which
    // `decode_entry` compares with what is there.
    std::size_t size = entry_head_size + 4 * sizeof(Number);
    for (const auto& file : entry.files) size += 2 * sizeof(Number) + file.name.size();
    for (const auto& write : entry.writes)
        size += 3 * sizeof(Number) + write.file.size() + write.bytes.size();
    for (const auto& rename : entry.renames)
        size += 2 * sizeof(Number) + rename.from.size() + rename.to.size();
    return size;
}

}  // namespace

bool LogEntry::Write::operator==(const Write& other) const {
    // The lengths are compared first, so `memcmp` stays within both runs; empty runs skip it, as
    // their pointers may be null.
    return file == other.file && offset == other.offset && bytes.size() == other.bytes.size() &&
           (bytes.empty() || std::memcmp(bytes.data(), other.bytes.data(), bytes.size()) == 0);
}

std::vector<std::byte> encode_head(LogMarks marks) {
    Writer head;
    head.raw(std::as_bytes(std::span(signature)));
    head.raw(encode_mark(marks.done_end));
    head.raw(encode_mark(marks.begun_end));
    return std::move(head.bytes);
}

bool is_head(std::span<const std::byte, log_head_size> bytes) {
    // Compares the signature alone. Whether the marks behind it are whole is for `decode_mark` to
    // tell.
    return std::ranges::equal(bytes.first<signature.size()>(), std::as_bytes(std::span(signature)));
}

std::vector<std::byte> encode_mark(Offset end) {
    Writer mark;
    mark.number(end);
    mark.number(~end);
    return std::move(mark.bytes);
}

std::optional<Offset> decode_mark(std::span<const std::byte, mark_size> bytes) {
    Reader mark{bytes};
    const auto end = static_cast<Offset>(mark.number());
    const auto inverted = static_cast<Offset>(mark.number());
    // Sixteen zero bytes are no mark: the inverse of 0 is all ones, not 0.
    if (inverted != ~end) return std::nullopt;
    return end;
}

std::vector<std::byte> encode_entry(const LogEntry& entry) {
    const std::size_t size = encoded_size(entry);
    Writer out;
    out.bytes.reserve(size);
    out.number(size - entry_head_size);
    // Holds the place of the checksum, which can be worked out only when the body is complete.
    out.number(0);
    out.raw(entry.company);
    out.number(entry.files.size());
    for (const auto& file : entry.files) {
        out.text(file.name);
        out.number(file.length);
    }
    out.number(entry.writes.size());
    for (const auto& write : entry.writes) {
        out.text(write.file);
        out.number(write.offset);
        out.run(write.bytes);
    }
    out.number(entry.renames.size());
    for (const auto& rename : entry.renames) {
        out.text(rename.from);
        out.text(rename.to);
    }
    const NumberBytes sum = bytes_of(checksum(Bytes(out.bytes).subspan(entry_head_size)));
    // Bytes 8 to 15 of the entry, behind the length. The sum covers the body alone, so filling it
    // in does not change it.
    std::copy(sum.begin(), sum.end(), out.bytes.begin() + sizeof(Number));
    return std::move(out.bytes);
}

std::optional<Offset> entry_size(std::span<const std::byte, entry_head_size> head, Offset room) {
    const auto body = static_cast<Offset>(number_at(head));
    // A length with its top bit set arrives here as negative. The head is subtracted from `room`,
    // not added to `body`, because a huge `body` could overflow. With 100 bytes of room, the
    // largest body is 84.
    if (body < 0 || body > room - entry_head_size) return std::nullopt;
    return entry_head_size + body;
}

std::optional<LogEntry> decode_entry(Bytes bytes) {
    Reader in{bytes};
    const Number length = in.number();
    const Number sum = in.number();
    // Space that holds only zeros does not pass as an empty entry: length 0 would match, but the
    // sum of no bytes is all ones.
    if (length != in.rest.size() || sum != checksum(in.rest)) return std::nullopt;

    LogEntry entry;
    std::ranges::copy(in.raw(entry.company.size()), entry.company.begin());
    // Testing `sound` ends the loop at the first failed read, however large the count claims to
    // be. The braces matter as well: they evaluate the name before the length, in the order of the
    // bytes.
    for (Number left = in.number(); left > 0 && in.sound; --left)
        entry.files.push_back({in.text(), static_cast<Offset>(in.number())});
    for (Number left = in.number(); left > 0 && in.sound; --left) {
        entry.writes.push_back({in.text(), static_cast<Offset>(in.number()), in.run()});
    }
    for (Number left = in.number(); left > 0 && in.sound; --left)
        entry.renames.push_back({in.text(), in.text()});
    if (!in.sound) return std::nullopt;
    return entry;
}

}  // namespace torvanek
