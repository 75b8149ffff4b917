#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "platform/files/disk.h"

// The bytes of the update log: a done mark, then entries. Every number is 8 bytes, little-endian, and a
// name or a run of bytes stands behind its length.
//
//     mark    offset up to which the entries are done; the same with every bit inverted
//     entry   length of the body; checksum of the body; body
//     body    folder; number of files; (file, length) for each; number of writes; (file, offset, bytes) for
//             each; number of renames; (from, to) for each

namespace torvanek {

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

    /// The inode number of the data folder, which no other folder has, not even a copy of this one.
    Offset folder = 0;
    std::vector<File> files;
    std::vector<Write> writes;
    std::vector<Rename> renames;

    bool operator==(const LogEntry&) const = default;
};

constexpr Offset done_mark_size = 16;
constexpr Offset entry_head_size = 16;

std::vector<std::byte> encode_done_mark(Offset done_end);

/// A mark that was never written, or is torn, says that no entry is done.
Offset decode_done_mark(std::span<const std::byte, done_mark_size> bytes);

std::vector<std::byte> encode_entry(const LogEntry& entry);

/// The size of the entry that begins with `head`; none when that is more than the `room` left in the log.
std::optional<Offset> entry_size(std::span<const std::byte, entry_head_size> head, Offset room);

/// None when the entry is torn. The result points into `bytes`.
std::optional<LogEntry> decode_entry(std::span<const std::byte> bytes);

}  // namespace torvanek
