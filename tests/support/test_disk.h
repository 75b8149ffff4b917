#pragma once

#include <fstream>
#include <functional>
#include <map>
#include <string>

#include "platform/files/disk.h"

namespace torvanek {

/// The real disk without its slow flushes, which fails when it is told to. A *change* is a write, a flush,
/// a rename, a truncation or a reservation of space. To fail each change of some work in turn:
///
///     for (int n = 0;; ++n) {
///         // set up
///         disk.fail_after(n);
///         // do the work, catching `Fault`
///         if (!disk.failure_reached()) break;
///         disk.repair();
///         // check the files
///     }
class TestDisk : public SystemDisk {
public:
    /// Lets `changes` more succeed. The next finds the disk full, a write having got half-way; later ones
    /// succeed again.
    void fail_after(int changes) { plan(changes, false); }

    /// The same, but nothing reaches the disk from then on, not even tidying up: as if the station had been
    /// killed. Its locks go when its `Files` does.
    void die_after(int changes) { plan(changes, true); }

    bool failure_reached() const { return reached_; }

    /// Calls off the failure, and ends a death.
    void repair() { plan(never, false); }

    /// Takes the files of `folder` as durable, and from now on notes what is flushed there.
    void watch_flushes(const std::filesystem::path& folder);

    /// A power failure, for when no station is running: the watched folder goes back to what was flushed.
    /// Files for which `spared` holds happen to have reached the disk as they are.
    void lose_unflushed_writes(const std::function<bool(const std::string& name)>& spared = {});

    /// Runs ahead of every change.
    std::function<void()> before_change;
    int changes = 0;
    int flushes = 0;
    /// How often the file system was asked which file a name leads to, how long a file is, and for bytes.
    int looks = 0;
    int lengths = 0;
    int reads = 0;
    /// Folders read as if their names had last changed an hour before they did.
    bool folders_settled = false;

    Result open(const std::filesystem::path& path, Opening opening) override;
    Result rename(const std::filesystem::path& from, const std::filesystem::path& to) override;
    Result remove(const std::filesystem::path& path) override;
    Result look_at(const std::filesystem::path& path, FileLook& look) override;
    Result size(int file) override;
    Result read(int file, Offset offset, std::span<std::byte> bytes) override;
    Result write(int file, Offset offset, std::span<const std::byte> bytes) override;
    Result reserve(int file, ByteRange range) override;
    Result truncate(int file, Offset size) override;
    Result flush(int file) override;

private:
    static constexpr int never = -1;

    struct Flushed {
        /// Keeps the file's inode number from being used again.
        std::ifstream pin;
        std::string bytes;
    };

    void plan(int changes_left, bool fatal);
    bool dead() const { return reached_ && fatal_; }
    bool change_fails();
    Flushed& flushed(const std::filesystem::path& file);
    void note_names();

    int changes_left_ = never;
    bool fatal_ = false;
    bool reached_ = false;
    std::filesystem::path watched_;
    std::map<std::uintmax_t, Flushed> flushed_by_inode_;
    std::map<std::string, const Flushed*> flushed_names_;
};

}  // namespace torvanek
