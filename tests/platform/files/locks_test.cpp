/*
 * Tests how stations exclude each other from files and records, and what a station that dies in
 * the middle of an update leaves behind. Real processes are forked where death or true concurrency
 * matters; elsewhere two stations in one process and a test clock are enough. An Update takes its
 * locks when it is constructed and gives them up on commit or destruction, so can_lock can probe a
 * lock by building one and dropping it.
 */
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "tests/platform/files/file_station.h"

namespace torvanek {
namespace {

/// Another process, which is killed when this object goes. Its work calls `hold` to stand still.
class Process {
public:
    // The parent returns at once, and the child ends inside the constructor. It leaves by _exit so
    // that it neither runs on into the test nor destroys its copies of the fixture's objects,
    // which could remove the folder that the parent still uses.
    explicit Process(const std::function<void()>& work) : id_(fork()) {
        if (id_ != 0) return;
        try {
            work();
        } catch (...) {
            _exit(1);
        }
        _exit(0);
    }
    ~Process() {
        // A failed fork leaves -1 and an ended child 0. Passed to kill, these would signal every
        // process within reach or the test's own group.
        if (id_ <= 0) return;
        kill(id_, SIGKILL);
        // Waiting for the end ensures that the dead process's locks are gone before the next
        // statement runs.
        waitpid(id_, nullptr, 0);
    }

    // A stopped process keeps its locks, and the parent learns of the stop through waitpid, so no
    // timing is involved.
    static void hold() { raise(SIGSTOP); }

    /// Waits until it stands still or has ended.
    bool holds() {
        const int status = next_status();
        return WIFSTOPPED(status);
    }
    // Zero means a normal exit with code 0. An exception in the work gives 1, and a killing signal
    // also makes the status nonzero.
    bool succeeds() { return next_status() == 0; }

private:
    int next_status() {
        // If waitpid fails, status stays -1 and does not pass for success.
        int status = -1;
        waitpid(id_, &status, WUNTRACED);
        // Once the child has been collected its number may be given to another process, so it is
        // forgotten and the destructor does not kill it.
        if (!WIFSTOPPED(status)) id_ = 0;
        return status;
    }

    pid_t id_;
};

// The update is dropped without a commit, so a successful probe leaves no lock behind. Any fault
// other than in_use fails the test, though the answer is still false.
bool can_lock(FileStation& station, const std::vector<Lock>& locks) {
    try {
        const Update update(station.files, locks);
        return true;
    } catch (const Fault& fault) {
        EXPECT_EQ(fault.code, ErrorCode::in_use);
        return false;
    }
}

struct Locks : testing::Test {
    TemporaryFolder folder;
    FileStation station{folder};
    FileStation other{folder};
};

TEST_F(Locks, ProcessesExcludeEachOtherByFileAndByRecordUntilTheyDie) {
    const auto whole = station.open("WHOLE.RND");
    const auto shared = station.open("SHARED.RND");
    {
        Process holder([&] {
            // The other station opens the files in the child alone. The parent's copy of it has
            // nothing open, so once the child is dead sole use can be granted.
            const Update update(other.files,
                                {other.open("WHOLE.RND"), record_lock(other.open("SHARED.RND"), 3)});
            Process::hold();
        });
        ASSERT_TRUE(holder.holds());
        EXPECT_FALSE(can_lock(station, {whole}));
        // The lock on a whole file covers records beyond its end too, here record 1000 of an empty
        // file.
        EXPECT_FALSE(can_lock(station, {record_lock(whole, 1000)}));
        EXPECT_FALSE(can_lock(station, {shared}));
        EXPECT_FALSE(can_lock(station, {record_lock(shared, 3)}));
        EXPECT_TRUE(can_lock(station, {record_lock(shared, 2), record_lock(shared, 4)}));
        // Reading needs no lock, even while another process holds the whole file.
        EXPECT_EQ(whole.count(), 0);
    }
    EXPECT_TRUE(can_lock(station, {sole_use(whole), shared}));
}

TEST_F(Locks, AProcessKilledAtAnyChangeLeavesAllOrNothingToTheNextHolder) {
    const auto a = station.open("A.RND");
    const auto b = station.open("B.RND");
    bool killed = true;
    // Each round lets the writer make one more change before it dies: 0 kills it at its first, 1
    // at its second, until it gets through unharmed.
    for (int changes = 0; killed; ++changes) {
        Process writer([&] {
            const auto [own_a, own_b] = std::pair(other.open("A.RND"), other.open("B.RND"));
            other.disk.before_change = [&] {
                // The child counts down its own copy of changes, so the parent's loop counter is
                // untouched.
                if (changes-- == 0) raise(SIGKILL);
            };
            Update update(other.files, {own_a, own_b});
            own_a.append({"a"});
            own_b.append({"b"});
            update.commit();
        });
        killed = !writer.succeeds();
        // The next holder's update has to settle what the dead writer left before the counts are
        // compared. A must not have grown without B.
        const Update update(station.files, {a, b});
        EXPECT_EQ(a.count(), b.count());
        EXPECT_EQ(a.length(), b.length());
        ASSERT_LT(changes, 20);
    }
    // The unharmed round adds one record. More than one shows that some killed writer had already
    // got far enough for its update to be completed.
    EXPECT_GT(a.count(), 1);
}

TEST_F(Locks, ProcessesThatLockInOppositeOrdersLoseNoUpdate) {
    const auto add_pairs = [&](const char* first, const char* second) {
        SystemClock clock;
        TestDisk disk;
        // Returning from the trap means trying again. Any other fault is thrown on and makes the
        // child exit with 1.
        Files files(folder.path(), disk, clock, [](const Fault& fault, int) {
            if (fault.code != ErrorCode::in_use) throw fault;
        });
        const CountedFile<Note> one(files.open(first, sizeof(Note)));
        const CountedFile<Note> two(files.open(second, sizeof(Note)));
        for (int i = 0; i < 200; ++i) {
            Update update(files, {one, two});
            one.append({});
            two.append({});
            update.commit();
            // The log is emptied while the other processes may be in the middle of their own
            // updates, which must not lose anything of theirs.
            if (i % 50 == 0) files.empty_log();
        }
    };
    Process forward([&] { add_pairs("A.RND", "B.RND"); });
    Process backward([&] { add_pairs("B.RND", "A.RND"); });
    Process apart([&] { add_pairs("C.RND", "D.RND"); });
    EXPECT_TRUE(forward.succeeds() && backward.succeeds() && apart.succeeds());
    // Forward and backward each add 200 records to A and B. The third process shares just the
    // folder and its log with them.
    EXPECT_EQ(station.open("A.RND").count(), 400);
    EXPECT_EQ(station.open("B.RND").count(), 400);
    EXPECT_EQ(station.open("D.RND").count(), 200);
}

TEST_F(Locks, AMomentaryConflictPassesUnnoticed) {
    Update holder(other.files, {other.open("A.RND")});
    // The holder commits during the waiter's first sleep. The station has no trap, so a fault
    // would have made can_lock false.
    station.clock.while_asleep = [&] { holder.commit(); };
    EXPECT_TRUE(can_lock(station, {station.open("A.RND")}));
}

TEST_F(Locks, AfterASecondTheTrapWaitsWithNoLockHeld) {
    Update holder(other.files, {other.open("B.RND")});
    std::vector<std::string> sentences;
    FileStation waiter(folder, [&](const Fault& fault, int attempt) {
        sentences.push_back(fault.what());
        // The waiter asked for A before B. That A can be locked here shows that it let go of A
        // before calling the trap.
        EXPECT_TRUE(can_lock(station, {station.open("A.RND")}));
        if (attempt == 2) holder.commit();
    });
    const double start = waiter.clock.seconds;
    EXPECT_TRUE(can_lock(waiter, {waiter.open("A.RND"), waiter.open("B.RND")}));
    EXPECT_EQ(sentences, std::vector<std::string>(2, "B.RND is in use at another station."));
    // Each of the two failed attempts lasts about a second on the test clock.
    EXPECT_NEAR(waiter.clock.seconds - start, 2, 0.01);
}

TEST_F(Locks, AFileIsReplacedOnlyWhileNoOtherStationHasItOpen) {
    other.add("A.RND", "old");
    const auto file = station.open("A.RND");
    EXPECT_FALSE(can_lock(station, {sole_use(file)}));
    other.files.close_all();
    const auto mode = std::filesystem::perms(0660);
    permissions(folder.path() / "A.RND", mode);

    Update update(station.files, {sole_use(file)});
    // The replacement starts out empty, so "old" is gone and "new" becomes its first record.
    CountedFile<Note>(update.replacement_for(file)).append({"new"});
    EXPECT_THAT([&] { other.open("A.RND"); }, FailsWith(ErrorCode::in_use, "A.RND"));
    update.commit();

    other.add("A.RND", "more");
    EXPECT_EQ(station.texts("A.RND"), "new more");
    EXPECT_EQ(file.count(), 2);
    // The name leads to what the station has open, so it goes on saving there.
    station.add("A.RND", "mine");
    EXPECT_EQ(other.texts("A.RND"), "new more mine");
    EXPECT_FALSE(can_lock(other, {sole_use(other.open("A.RND"))}));
    EXPECT_EQ(status(folder.path() / "A.RND").permissions(), mode);
}

}  // namespace
}  // namespace torvanek
