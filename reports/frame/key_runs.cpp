/*
 * Sorts fixed-length records by the bytes of their keys, in runs that are sorted one by one and
 * then merged. `add` collects records until the plan's run size is reached, and `write_run` sorts
 * them and puts them into the work file. `begin_merge` sets up the matches between the runs, after
 * which the caller takes turns with `current` and `advance` until `current` is empty. Adding has
 * to be over by then, because the merge takes the run in hand as the last one.
 */
#include "reports/frame/key_runs.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "library/common/paths.h"
#include "library/common/sorting.h"
#include "library/common/texts.h"

namespace torvanek::reports {
namespace {

constexpr int records_per_read = 64;
constexpr std::string_view sorting_notice = "SORTING ...";

/// Named after the time of day; where another station has that name, after the next free second.
auto work_file_names(const Station& station) {
    return [&station, now = whole_part(station.clock.seconds_since_midnight())](int attempt) {
        return FNRNDPATH(station.shared, "MS" + hhmmss(now + attempt));
    };
}

}  // namespace

KeyRuns::KeyRuns(Station& station, const SortPlan& plan, int record_length)
    : station_(station), plan_(plan), record_length_(record_length) {}

void KeyRuns::add(std::string_view key, std::string_view rest) {
    // `rest` must bring the record to exactly `record_length_`, as records are counted and found
    // by multiples of that length.
    in_hand_.append(FNPADRIGHT(key, plan_.key_width)).append(rest);
    run_count_ = static_cast<int>(in_hand_.size() / record_length_);
    if (run_count_ == plan_.run_size) write_run();
}

void KeyRuns::write_run() {
    if (in_hand_.empty()) return;
    if (plan_.sorting_at) station_.screen.print(*plan_.sorting_at, sorting_notice);
    // The file is made for the first run written, so fewer records than a full run can be sorted
    // without one.
    if (!file_) file_.emplace(station_.files, work_file_names(station_), static_cast<int>(record_length_));

    // Runs lie end to end from record 1: with 800 records each, the first takes 1 to 800 and the
    // second begins at 801. `run_count_` still holds after `take_sorted`, which empties only the
    // bytes in hand.
    const RecordNumber first = runs_.empty() ? 1 : runs_.back().past_last;
    const std::string records = take_sorted();
    file_->write_bytes(first, std::as_bytes(std::span(records)));
    runs_.push_back({.unread = first, .past_last = first + run_count_});
    if (plan_.sorting_at) station_.screen.print(*plan_.sorting_at, blanks(length_of(sorting_notice)));
}

void KeyRuns::begin_merge() {
    // This run stays in memory. Its `unread` and `past_last` are both 0, so `refill` never turns
    // to the file for it.
    if (!in_hand_.empty()) runs_.push_back({.records = take_sorted()});
    // A power of two gives each inner node two places below it. Three runs get four leaves, nodes
    // 4 to 7, and node 7 stays `used_up`. A single run stands at node 1 itself.
    const std::size_t leaves = std::bit_ceil(std::max<std::size_t>(runs_.size(), 1));
    leaders_.assign(2 * leaves, used_up);
    for (int run = 0; run < std::ssize(runs_); ++run) {
        if (refill(runs_[run])) leaders_[leaves + run] = run;
    }
    for (std::size_t node = leaves - 1; node > 0; --node)
        leaders_[node] = first_of(leaders_[2 * node], leaders_[2 * node + 1]);
}

std::string_view KeyRuns::current() const {
    if (leaders_.empty() || leaders_[1] == used_up) return {};
    const Run& run = runs_[leaders_[1]];
    return std::string_view(run.records).substr(run.offset, record_length_);
}

// Allowed only while `current` gives a record, because the leader is used as an index.
void KeyRuns::advance() {
    const int leader = leaders_[1];
    Run& run = runs_[leader];
    run.offset += record_length_;
    // Only the matches on the way up from the run's place can have another outcome.
    const std::size_t place = leaders_.size() / 2 + leader;
    if (!refill(run)) leaders_[place] = used_up;
    // With three runs, run 2 stands at place 6, so nodes 3 and 1 are settled again.
    for (std::size_t node = place / 2; node > 0; node /= 2)
        leaders_[node] = first_of(leaders_[2 * node], leaders_[2 * node + 1]);
}

std::string KeyRuns::take_sorted() {
    std::vector<const char*> records;
    for (std::size_t at = 0; at < in_hand_.size(); at += record_length_) records.push_back(&in_hand_[at]);
    // Only pointers into `in_hand_` are sorted, so it must stay untouched until the records have
    // been copied out.
    SPIHEAPS(records,
             [width = plan_.key_width](const char* record) { return std::string_view(record, width); });

    std::string sorted;
    sorted.reserve(in_hand_.size());
    for (const char* record : records) sorted.append(record, record_length_);
    in_hand_.clear();
    return sorted;
}

/// False when the run is used up.
bool KeyRuns::refill(Run& run) const {
    if (run.offset < run.records.size()) return true;
    // A run of 800 records comes in twelve reads of 64 and one of 32.
    const int count = std::min(records_per_read, run.past_last - run.unread);
    if (count == 0) return false;
    run.records.resize(count * record_length_);
    file_->read_bytes(run.unread, std::as_writable_bytes(std::span(run.records)));
    run.unread += count;
    run.offset = 0;
    return true;
}

// When both are used up the result is `used_up` too; once that reaches node 1, `current` is empty.
int KeyRuns::first_of(int run, int other) const {
    if (run == used_up || other == used_up) return run == used_up ? other : run;
    return comes_after(run, other) ? other : run;
}

bool KeyRuns::comes_after(int run, int other) const {
    const auto key_of = [this](int number) { return runs_[number].records.data() + runs_[number].offset; };
    const int order = std::memcmp(key_of(run), key_of(other), plan_.key_width);
    // On equal keys the run with the higher number comes later, so what was added in an earlier
    // run stays ahead.
    return order != 0 ? order > 0 : run > other;
}

}  // namespace torvanek::reports
