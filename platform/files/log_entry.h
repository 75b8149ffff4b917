#pragma once

#include <array>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "platform/files/disk.h"

// The bytes of the update log: a head, then entries. Every number is 8 bytes, little-endian, and a name or
// a run of bytes stands behind its length.
//
//     head    the signature "UPDLOG-2"; the done mark; the begun mark
//     mark    an offset; the same with every bit inverted. Entries up to the done mark are carried out,
//             those up to the begun mark have begun to be
//     entry   length of the body; checksum of the body; body
//     body    company; number of files; (file, length) for each; number of writes; (file, offset, bytes) for
//             each; number of renames; (from, to) for each
//
// The log of an earlier build has no head: a done mark, then entries.

namespace torvanek {

/// Tells a company's log from any other's; all zeros is none. A copy of the company keeps it.
using CompanyIdentity = std::array<std::byte, 8>;

/// All that one update does, in the order in which it is done. It owns none of its names and bytes.
struct LogEntry {
    struct Write {
        std::string_view file;
        Offset offset = 0;
        std::span<const std::byte> bytes;

        /// The same file, offset and bytes, wherever the bytes are kept.
        bool operator==(const Write& other) const;
    };
    struct Rename {
        std::string_view from;
        std::string_view to;

        bool operator==(const Rename&) const = default;
    };

    /// A file that the update writes, and its length before. A file that is shorter is not the one that the
    /// update was made on.
    struct File {
        std::string_view name;
        Offset length = 0;

        bool operator==(const File&) const = default;
    };

    /// The company whose files the update changes.
    CompanyIdentity company{};
    std::vector<File> files;
    std::vector<Write> writes;
    std::vector<Rename> renames;

    bool operator==(const LogEntry&) const = default;
};

constexpr Offset mark_size = 16;
constexpr Offset done_mark_at = 8;
constexpr Offset begun_mark_at = done_mark_at + mark_size;
constexpr Offset log_head_size = begun_mark_at + mark_size;
constexpr Offset entry_head_size = 16;

/// Where the entries of an earlier build's log begin, behind its done mark.
constexpr Offset earlier_first_entry = mark_size;

struct LogMarks {
    Offset done_end = log_head_size;
    Offset begun_end = log_head_size;
};

std::vector<std::byte> encode_head(LogMarks marks);

/// Whether the bytes begin with the signature of a head.
bool is_head(std::span<const std::byte, log_head_size> bytes);

std::vector<std::byte> encode_mark(Offset end);

/// None when the mark is torn or was never written.
std::optional<Offset> decode_mark(std::span<const std::byte, mark_size> bytes);

std::vector<std::byte> encode_entry(const LogEntry& entry);

/// The size of the entry that begins with `head`; none when that is more than the `room` left in the log.
std::optional<Offset> entry_size(std::span<const std::byte, entry_head_size> head, Offset room);

/// None when the entry is torn. The result points into `bytes`.
std::optional<LogEntry> decode_entry(std::span<const std::byte> bytes);

}  // namespace torvanek
