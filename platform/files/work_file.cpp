/*
 * Claims a name by creating files until one attempt succeeds, then turns record numbers into
 * offsets for reads and writes through the handle kept from that creation.
 */
#include "platform/files/work_file.h"

namespace torvanek {
namespace {

/// Enough for a name for every second of the day.
constexpr int most_attempts = seconds_per_day;

}  // namespace

WorkFile::WorkFile(Files& files, const std::function<std::string(int attempt)>& path, int record_length,
                   Caller caller)
    : folder_(files.folder_), record_length_(record_length) {
    files.trapped(caller, [&] {
        // Counting in the member keeps the successful attempt: with the first two names taken,
        // `attempt()` gives 2.
        for (attempt_ = 0; attempt_ < most_attempts; ++attempt_) {
            name_ = folder_.name_of(path(attempt_));
            if (auto created = folder_.create(name_)) {
                file_.emplace(std::move(*created));
                return;
            }
        }
        throw Fault(ErrorCode::other_failure, "No name is free for a work file such as " + name_ + ".");
    });
}

WorkFile::~WorkFile() {
    // Runs only after a constructor that succeeded, so `name_` is a file this object created.
    folder_.discard(name_);
}

int WorkFile::attempt() const {
    return attempt_;
}

int WorkFile::record_length() const {
    return record_length_;
}

void WorkFile::read_bytes(RecordNumber first, std::span<std::byte> bytes, Caller caller) const {
    on_behalf_of(caller, [&] { file_->read(place_of(first, record_length_, name_).start, bytes); });
}

void WorkFile::write_bytes(RecordNumber first, std::span<const std::byte> bytes, Caller caller) {
    // `first` sets only the start; the length is that of `bytes`, whatever the record length.
    on_behalf_of(caller, [&] { file_->write(place_of(first, record_length_, name_).start, bytes); });
}

}  // namespace torvanek
