#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "library/station.h"
#include "platform/files/work_file.h"

namespace torvanek::reports {

struct SortPlan {
    /// The characters of a record that are compared.
    int key_width = 0;
    int run_size = 800;
    /// Where "SORTING ..." stands on the screen while a run is written.
    std::optional<Position> sorting_at;
};

/// Sorts any number of fixed-length records in little memory. Each full run is sorted by `SPIHEAPS` and goes
/// to a work file, which is deleted with this object; the runs are merged as they are read. Equal keys come
/// from the earlier run first.
class KeyRuns {
public:
    KeyRuns(Station& station, const SortPlan& plan, int record_length);

    /// `key` is padded or cut to the key width, and `rest` fills the record.
    void add(std::string_view key, std::string_view rest);

    /// Sends the records in hand, if there are any, to the work file as a run.
    void write_run();

    bool empty() const { return runs_.empty() && in_hand_.empty(); }

    /// How many records the run in hand had after the last `add`.
    int run_count() const { return run_count_; }

    /// Ends the adding.
    void begin_merge();

    /// The lowest record that has not been passed; empty at the end. It is good until `advance`.
    std::string_view current() const;
    void advance();

private:
    /// A run during the merge: a few of its records in memory, and where the others lie in the work file.
    struct Run {
        RecordNumber unread = 0;
        RecordNumber past_last = 0;
        std::string records;
        std::size_t offset = 0;
    };

    /// Empties the run in hand.
    std::string take_sorted();
    bool refill(Run& run) const;
    bool comes_after(int run, int other) const;
    /// Of two runs, either of which may be `used_up`, the one whose record comes first.
    int first_of(int run, int other) const;

    static constexpr int used_up = -1;

    Station& station_;
    SortPlan plan_;
    std::size_t record_length_;
    std::string in_hand_;
    int run_count_ = 0;
    std::optional<WorkFile> file_;
    std::vector<Run> runs_;
    /// The runs in matches two by two, each node the first of the two below it, so that the first node holds
    /// the run with the lowest record. The runs stand at the leaves, from the middle on, in their order.
    std::vector<int> leaders_;
};

}  // namespace torvanek::reports
