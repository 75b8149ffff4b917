#pragma once

#include <gmock/gmock.h>

#include "platform/files/counted_file.h"
#include "platform/files/update.h"
#include "tests/support/temporary_folder.h"
#include "tests/support/test_clock.h"
#include "tests/support/test_disk.h"

namespace torvanek {

struct Note {
    Text<6> text;
    Integer next;
};

/// As much of a station as the file layer needs. Without a trap every fault comes straight through.
struct FileStation {
    explicit FileStation(const TemporaryFolder& folder, const Trap& trap = {})
        : FileStation(folder.path(), trap) {}
    explicit FileStation(const std::filesystem::path& folder, const Trap& trap = {})
        : disk(own_disk), files(folder, disk, clock, trap) {}

    /// With a disk that outlives the station.
    FileStation(const TemporaryFolder& folder, TestDisk& lasting_disk)
        : FileStation(folder.path(), lasting_disk) {}
    FileStation(const std::filesystem::path& folder, TestDisk& lasting_disk)
        : disk(lasting_disk), files(folder, disk, clock, {}) {}

    CountedFile<Note> open(std::string_view name) {
        return CountedFile<Note>(files.open(name, sizeof(Note)));
    }

    /// Appends a note in an update of its own.
    void add(std::string_view name, std::string_view text, RecordNumber next = 0) {
        const auto file = open(name);
        Update update(files, {file});
        file.append({text, next});
        update.commit();
    }

    /// The notes of a file, a blank between them.
    std::string texts(std::string_view name) {
        std::string all;
        for (const auto& [record, note] : open(name).all()) all += note.text.trimmed() + " ";
        return trim(all);
    }

    TestDisk own_disk;
    TestDisk& disk;
    TestClock clock;
    Files files;
};

/// The bytes of a log without entries.
inline std::string log_without_entries() {
    const std::vector<std::byte> head = encode_head({});
    return {reinterpret_cast<const char*>(head.data()), head.size()};
}

/// Matches a function that throws that error, with `words` in its sentence.
inline auto FailsWith(ErrorCode code, const std::string& words = "") {
    return testing::Throws<Fault>(testing::AllOf(testing::Field(&Fault::code, code),
                                                 testing::Property(&Fault::what, testing::HasSubstr(words))));
}

}  // namespace torvanek
