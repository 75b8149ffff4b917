#pragma once

#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include "platform/files/counted_file.h"

namespace torvanek::stations {

enum class Deed {
    entered,
    changed,
    lines_saved,
    deleted,
    deposit_taken,
    posted,
    batch_posted,
    slip_printed,
    printed
};

/// One try at saving something. Its times are places in the journal, which orders those of all stations.
struct Attempt {
    /// A station that was killed leaves its attempt `unknown`.
    enum class Outcome { unknown, refused, reported };

    Deed deed{};
    /// What the files should show for it.
    std::string value;
    Outcome outcome = Outcome::unknown;
    /// In `IVTOP`; known once the attempt has ended.
    RecordNumber record = 0;
    int began = 0;
    int ended = std::numeric_limits<int>::max();
};

/// One station's pen in the file where all the clerks note what they tried and what they were told. A note
/// is one write, so it outlives the station.
class Journal {
public:
    Journal(const std::filesystem::path& file, int station) : out_(file, std::ios::app), station_(station) {}

    void begin(Deed deed, const std::string& value);

    /// Of the attempt that was begun last.
    void end(Attempt::Outcome outcome, RecordNumber record);

private:
    std::ofstream out_;
    int station_;
};

std::vector<Attempt> read_journal(const std::filesystem::path& file);

}  // namespace torvanek::stations
