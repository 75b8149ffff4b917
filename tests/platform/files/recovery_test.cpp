/*
 * Runs small updates over three record files, stops them at one disk change after another, and
 * checks that the folder then holds either the whole update or none of it. The Recovery tests put
 * a Work through a fresh Scene, allowing one more change on each pass, until a pass ends with no
 * failure reached. The Log tests set up a particular state of the log or the folder, several of
 * them from the bytes that Stopped keeps, and check what a station then does with it. Many checks
 * compare the text that books() builds, so the expected strings depend on the records Scene adds
 * first.
 */
#include <sys/mount.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <random>
#include <sstream>

#include "tests/platform/files/file_station.h"

namespace torvanek {
namespace {

/// Work on three files, and what they hold when all of it is done.
struct Work {
    const char* name;
    void (*run)(FileStation&);
    // In the form books() gives: records parted by spaces, files by bars. "posted a2|b1 b2|c1"
    // means two records in A.RND, two in B.RND and one in C.RND.
    const char* result;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Work.
// Failing tests then show the name instead of the struct's raw bytes.
void PrintTo(const Work& work, std::ostream* out) {
    *out << work.name;
}

// The three records the Scene constructor adds, with C.RND still empty after the last bar. A
// change to those records has to be made here and in the results of the Work values too.
constexpr const char* untouched = "a1 a2|b1|";

// Changes one record in place and lengthens two files under a single Update, so a stop between any
// two of the writes would show as a mixture of old and new.
void post(FileStation& station) {
    const auto a = station.open("A.RND");
    const auto b = station.open("B.RND");
    const auto c = station.open("C.RND");
    Update update(station.files, {a, b, c});
    // Record 2 is the one that held a1, as the result "posted a2" shows, so the notes do not start
    // at record 1.
    a.write(2, {"posted"});
    b.append({"b2"});
    c.append({"c1"});
    update.commit();
}

void rebuild(FileStation& station) {
    const auto a = station.open("A.RND");
    const auto b = station.open("B.RND");
    const auto c = station.open("C.RND");
    // The two files to be replaced are taken for sole use, while C.RND is only appended to. One
    // commit therefore has to cover replacements and an ordinary write together.
    Update update(station.files, {c, sole_use(a), sole_use(b)});
    // The new note goes into the replacement and not into A.RND, so a1 and a2 are absent from the
    // result and A.RND keeps them until the update takes effect.
    CountedFile<Note>(update.replacement_for(a)).append({"new a"});
    CountedFile<Note>(update.replacement_for(b)).append({"new b"});
    c.append({"heads"});
    update.commit();
}

// A file that cannot be opened gives an empty string, the same as an empty file, so a caller that
// needs the bytes has to check for that.
std::string bytes_of(const std::filesystem::path& file) {
    std::ostringstream bytes;
    bytes << std::ifstream(file, std::ios::binary).rdbuf();
    return bytes.str();
}

/// As a backup of the folder would, with `cp -a`.
void copy_folder(const TemporaryFolder& from, const TemporaryFolder& to) {
    // The "/." makes cp copy what is in the folder, hidden files included, into the existing
    // target instead of making a subfolder there.
    const std::string command = "cp -a " + from.path().string() + "/. " + to.path().string();
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
}

/// What the files hold under their locks.
std::string books(FileStation& station) {
    // This update is never committed. It has a name so that it lives until the three texts have
    // been read. Some callers run no recover() first, so work left in the log has to be finished
    // by the time the texts are read.
    const Update update(station.files, {station.open("A.RND"), station.open("B.RND"), station.open("C.RND")});
    return station.texts("A.RND") + "|" + station.texts("B.RND") + "|" + station.texts("C.RND");
}

/// A station at work, with earlier updates still in the log.
struct Scene {
    Scene() {
        disk.watch_flushes(folder.path());
        worker->add("A.RND", "a1");
        worker->add("A.RND", "a2");
        worker->add("B.RND", "b1");
    }

    /// Runs the work and a hand-over, and gives what the user was led to expect of the books.
    std::string run(const Work& work) {
        // Becomes true once the work has returned, so a later fault while the log is emptied still
        // counts as made. A fault during the work counts as made only if its message promises
        // completion; otherwise the files must be untouched.
        bool made = false;
        try {
            work.run(*worker);
            made = true;
            worker->files.empty_log();
        } catch (const Fault& fault) {
            // Runs stopped with die_after() come through here as well, so a simulated death has to
            // surface with this code too.
            EXPECT_EQ(fault.code, ErrorCode::disk_full);
            made = made || contains(fault.what(), "saved and will be completed");
        }
        return made ? work.result : untouched;
    }

    TemporaryFolder folder;
    TestDisk disk;
    // Declared last because it is built from the folder and the disk and has to be destroyed
    // before them. It is optional so that a test can end the station with reset() and keep the
    // folder.
    std::optional<FileStation> worker{std::in_place, folder, disk};
};

struct Recovery : testing::TestWithParam<Work> {};

INSTANTIATE_TEST_SUITE_P(Of, Recovery,
                         testing::Values(Work{"posting", post, "posted a2|b1 b2|c1"},
                                         Work{"rebuild", rebuild, "new a|new b|heads"}));

TEST_P(Recovery, AFullDiskAtAnyChangeLeavesWhatTheUserWasTold) {
    // Has no upper bound: 0 makes the first change fail, 1 the second, and so on. The loop ends
    // when the work and the hand-over finish without using up the allowance.
    for (int changes = 0;; ++changes) {
        SCOPED_TRACE(changes);
        Scene scene;
        scene.disk.fail_after(changes);
        const std::string expected = scene.run(GetParam());
        if (!scene.disk.failure_reached()) break;

        // A second station on its own disk, opened while the worker still exists, so what the
        // worker left has to be completed or dropped without the worker's exit.
        FileStation other(scene.folder);
        EXPECT_EQ(books(other), expected);
        EXPECT_FALSE(scene.folder.has("A.NEW") || scene.folder.has("B.NEW"));
        // Both stations go on with the same files.
        other.add("A.RND", "later");
        // The worker's disk has not been repaired, yet the worker has to read the state the other
        // station brought about, including the new record.
        EXPECT_EQ(books(*scene.worker), books(other));
    }
}

TEST_P(Recovery, ADeathAtAnyChangeAndAnotherInRecoveryLeaveAllOrNothing) {
    for (const bool others_present : {false, true}) {
        for (int changes = 0;; ++changes) {
            SCOPED_TRACE(changes);
            Scene scene;
            FileStation survivor(scene.folder);
            // The survivor exists in both cases, but here it has already been through recovery
            // before the death. It must still come to see what happened afterwards.
            if (others_present) survivor.files.recover();
            scene.disk.die_after(changes);
            const std::string expected = scene.run(GetParam());
            if (!scene.disk.failure_reached()) break;
            scene.worker.reset();

            // Each rescuer gets one change further than the last.
            for (int rescuer_changes = 0;; ++rescuer_changes) {
                FileStation rescuer(scene.folder);
                rescuer.disk.die_after(rescuer_changes);
                try {
                    rescuer.files.discard_leftover_replacements();
                    break;
                } catch (const Fault& fault) {
                    // A fault the disk did not cause has to end the test here, since this loop
                    // would otherwise repeat without end.
                    ASSERT_TRUE(rescuer.disk.failure_reached()) << fault.what();
                }
            }
            EXPECT_EQ(books(survivor), expected);
            EXPECT_FALSE(scene.folder.has("A.NEW") || scene.folder.has("B.NEW"));
        }
    }
}

TEST_P(Recovery, ACopyTakenAfterADeathAtAnyChangeStartsAsTheOriginalDoes) {
    for (int changes = 0;; ++changes) {
        SCOPED_TRACE(changes);
        Scene scene;
        scene.disk.die_after(changes);
        // The expected text is not needed, because the copy is compared with the folder it came
        // from.
        scene.run(GetParam());
        if (!scene.disk.failure_reached()) break;
        scene.worker.reset();
        const TemporaryFolder copy;
        // Has to come before a new station opens the folder, or the copy would hold files that are
        // already recovered.
        copy_folder(scene.folder, copy);

        FileStation original(scene.folder), copied(copy);
        original.files.discard_leftover_replacements();
        copied.files.discard_leftover_replacements();
        EXPECT_EQ(books(copied), books(original));
        for (const char* file : {"A.RND", "B.RND", "C.RND"})
            EXPECT_EQ(copy.read(file), scene.folder.read(file));
    }
}

TEST_P(Recovery, APowerFailureAtAnyChangeLosesNoCommittedUpdate) {
    // Each value is looked for inside file names: "B." matches B.RND and B.NEW but not A.RND, and
    // "none" matches none of the files used here. The writes that reach the disk thus differ from
    // file to file.
    for (const std::string_view lucky_files : {"none", ".LOG", ".RND", "B."}) {
        bool reached = true;
        // A flag is used instead of a break so that the last pass, in which no failure came, still
        // loses its unflushed writes and is checked.
        for (int changes = 0; reached; ++changes) {
            SCOPED_TRACE(std::string(lucky_files) + " " + std::to_string(changes));
            Scene scene;
            scene.disk.die_after(changes);
            bool committed = false;
            try {
                GetParam().run(*scene.worker);
                committed = true;
                scene.worker->files.empty_log();
            } catch (const Fault&) {
            }
            reached = scene.disk.failure_reached();
            scene.worker.reset();
            scene.disk.lose_unflushed_writes(
                [&](const std::string& name) { return contains(name, lucky_files); });

            FileStation next(scene.folder);
            next.files.discard_leftover_replacements();
            // After a commit that returned, both choices are the same text, so only the full
            // result passes. If the commit did not return, the old contents are accepted as well.
            EXPECT_THAT(books(next),
                        testing::AnyOf(GetParam().result, committed ? GetParam().result : untouched));
        }
    }
}

TEST(Log, TheLeftoverOfADeadRebuildIsNotCarriedIntoTheNext) {
    Scene scene;
    // Longer than the new contents, so bytes that were not cleared would remain behind them.
    scene.folder.write("A.NEW", std::string(800, '\1'));
    rebuild(*scene.worker);
    EXPECT_EQ(books(*scene.worker), "new a|new b|heads");
    // One note gives a length of 2, in line with the first note being record 2. Leftover bytes
    // carried over would make the file longer even if the texts looked right.
    EXPECT_EQ(scene.worker->open("A.RND").length(), 2);
}

TEST(Log, TheLeftoverOfAStoppedRebuildGoesAtTheNextStartUnlessItIsInHand) {
    Scene scene;
    scene.worker.reset();
    scene.folder.write("A.NEW", "half");
    scene.folder.write("B.NEW", "half");
    scene.folder.write("WORK.NEW", "in use");
    {
        FileStation builder(scene.folder);
        // Sole use of B.RND is what keeps B.NEW in hand. The reader below opens A.RND in the
        // ordinary way, and that must not protect A.NEW. WORK.NEW has no WORK.RND beside it and
        // has to be left as it is.
        const Update rebuilding(builder.files, {sole_use(builder.open("B.RND"))});
        FileStation reader(scene.folder);
        reader.open("A.RND");

        FileStation next(scene.folder);
        next.files.discard_leftover_replacements();
        EXPECT_FALSE(scene.folder.has("A.NEW"));
        EXPECT_TRUE(scene.folder.has("B.NEW"));
        EXPECT_EQ(scene.folder.read("WORK.NEW"), "in use");
    }
    FileStation after(scene.folder);
    EXPECT_EQ(books(after), untouched);
}

TEST(Log, AFullDiskWhileItIsEmptiedSaysThatTheWorkIsSaved) {
    Scene scene;
    // The three adds of Scene are still in the log, so emptying it needs at least one change, and
    // the first one fails.
    scene.disk.fail_after(0);
    EXPECT_THAT([&] { scene.worker->files.empty_log(); },
                FailsWith(ErrorCode::disk_full, "The work is saved and will be completed."));
    scene.disk.repair();
    scene.worker.reset();
    FileStation next(scene.folder);
    EXPECT_EQ(books(next), untouched);
}

TEST(Log, IsEmptiedWhenLargeAndAtExit) {
    Scene scene;
    const std::vector<std::byte> megabyte(1 << 20);
    const RecordFile file = scene.worker->files.open("BIG.RND", 1 << 20);
    // Each update logs a record of 1,048,576 bytes, so six would leave more than 6 MiB if the log
    // were never emptied on the way. Staying below 3 MiB shows that it was.
    for (int i = 0; i < 6; ++i) {
        Update update(scene.worker->files, {file});
        file.write_bytes(1, megabyte);
        update.commit();
    }
    EXPECT_LT(file_size(scene.folder.path() / UpdateLog::name), 3 * megabyte.size());
    scene.worker.reset();
    EXPECT_EQ(scene.folder.read(UpdateLog::name), log_without_entries());
}

/// A log's bytes with other marks at its head.
std::string with_marks(std::string log, LogMarks marks) {
    const std::vector<std::byte> head = encode_head(marks);
    std::transform(head.begin(), head.end(), log.begin(),
                   [](std::byte byte) { return static_cast<char>(byte); });
    return log;
}

std::string text_of(std::span<const std::byte> bytes) {
    // The length is passed along, so zero bytes inside do not end the string.
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

/// The files of a station that stopped after one more update, whose entry is still in the log.
struct Stopped {
    // The log is emptied first so that a3 is its single entry, and read before the reset because
    // the station empties it at exit. The data files already hold a3 afterwards; tests write the
    // kept log back to make the update look unfinished.
    Stopped() {
        scene.worker->files.empty_log();
        scene.worker->add("A.RND", "a3");
        log = scene.folder.read(UpdateLog::name);
        scene.worker.reset();
    }

    // Reads the raw bytes without opening a station, so that looking at the files cannot set off a
    // recovery.
    std::string files() const { return scene.folder.read("A.RND") + "|" + scene.folder.read("B.RND"); }

    Scene scene;
    std::string log;
    /// As if it had stopped while the writes were being carried out, or after its done mark.
    LogMarks begun() const { return {log_head_size, std::ssize(log)}; }
    // Equal marks leave nothing between them to carry out. If the entry takes 60 bytes, begun()
    // gives the head size and the head size plus 60, while here both marks are the head size plus
    // 60.
    LogMarks done() const { return {std::ssize(log), std::ssize(log)}; }
};

TEST(Log, AnUpdateThatHasBegunAndCannotBeReadIsReportedAndOneThatNeverBeganIsCut) {
    // A fixed seed gives the same noise in each run, so a failure can be repeated.
    std::mt19937 random(7);
    const auto noise = [&](std::string& bytes, std::size_t from) {
        for (std::size_t at = from; at < bytes.size(); ++at) bytes[at] = static_cast<char>(random());
    };
    const auto entry = [](std::string& log) { return log.begin() + log_head_size; };
    const struct {
        const char* damage;
        std::function<void(std::string&)> done_to;
    } cases[] = {
        {"cut in the middle",
         [](std::string& log) { log.resize(log_head_size + (log.size() - log_head_size) / 2); }},
        {"a byte changed", [](std::string& log) { log[log.find("a3")] = 'x'; }},
        {"zeros over the entry", [&](std::string& log) { std::fill(entry(log), log.end(), '\0'); }},
        {"noise over the entry", [&](std::string& log) { noise(log, log_head_size); }},
        {"zeros over all of it", [](std::string& log) { std::fill(log.begin(), log.end(), '\0'); }},
        {"noise over all of it", [&](std::string& log) { noise(log, 0); }},
    };
    for (const auto& [damage, done_to] : cases) {
        // Marks that say the work is done do not help: a log whose entry cannot be read is
        // reported in both states.
        for (const bool done : {false, true}) {
            SCOPED_TRACE(std::string(damage) + (done ? ", done" : ", begun"));
            const Stopped stopped;
            std::string log = with_marks(stopped.log, done ? stopped.done() : stopped.begun());
            // Comes after the marks are set, because two of the cases overwrite the head as well.
            done_to(log);
            stopped.scene.folder.write(UpdateLog::name, log);
            const std::string before = stopped.files();

            FileStation next(stopped.scene.folder);
            EXPECT_THAT([&] { next.files.recover(); },
                        FailsWith(ErrorCode::damaged_file, "Restore the folder"));
            EXPECT_EQ(stopped.files(), before);
            // The refused log has to stay byte for byte as it was found, as do the data files.
            EXPECT_EQ(stopped.scene.folder.read(UpdateLog::name), log);
        }
    }

    const Stopped torn;
    // With empty marks the update never began, and without its last byte the entry is incomplete,
    // so it is cut without complaint. The text below still has a3 because Stopped had carried out
    // that write before its log was put back.
    std::string log = with_marks(torn.log, {});
    log.pop_back();
    torn.scene.folder.write(UpdateLog::name, log);
    FileStation next(torn.scene.folder);
    next.files.recover();
    EXPECT_EQ(torn.scene.folder.read(UpdateLog::name), log_without_entries());
    EXPECT_EQ(books(next), "a1 a2 a3|b1|");
}

TEST(Log, ALogOfOtherBooksIsRefusedWhileItHasWorkToFinishAndOtherwiseEmptied) {
    // Each case puts the log of a station that stopped before its exit could empty it beside other files.
    using Put =
        std::function<void(const TemporaryFolder& own, const TemporaryFolder& other, const std::string& log)>;
    const struct {
        const char* name;
        bool in_the_other;
        Put put;
        const char* refusal;
    } cases[] = {
        {"another company's log, on longer files", true,
         [](const TemporaryFolder& own, const TemporaryFolder& other, const std::string& log) {
             // Twice the length leaves room for the logged writes, so the refusal has to come from
             // the company file and not from a file that is too short.
             other.write("A.RND", own.read("A.RND") + own.read("A.RND"));
             other.write("B.RND", own.read("B.RND"));
             other.write(UpdateLog::company_file, "othercom");
             other.write(UpdateLog::name, log);
         },
         "it holds work of another company, so nothing of it is done."},
        {"its own log, on an older copy of a file", false,
         [](const TemporaryFolder& own, const TemporaryFolder&, const std::string& log) {
             // The company is still the same here, so it is the emptied A.RND that has to give the
             // log away.
             own.write("A.RND", "");
             own.write(UpdateLog::name, log);
         },
         "it was written against another A.RND, so nothing of it is done."},
    };
    for (const auto& [name, in_the_other, put, refusal] : cases) {
        // A finished log has nothing left to apply, so it is emptied even beside files it does not
        // belong to. The data files stay as they were in both states.
        for (const bool done : {false, true}) {
            SCOPED_TRACE(std::string(name) + (done ? ", done" : ", unfinished"));
            const Stopped stopped;
            const TemporaryFolder other;
            put(stopped.scene.folder, other,
                with_marks(stopped.log, done ? stopped.done() : stopped.begun()));
            const TemporaryFolder& folder = in_the_other ? other : stopped.scene.folder;
            const std::string before = folder.read("A.RND") + "|" + folder.read("B.RND");

            FileStation next(folder);
            if (done) {
                next.files.recover();
                EXPECT_EQ(folder.read(UpdateLog::name), log_without_entries());
            } else {
                EXPECT_THAT([&] { next.files.recover(); }, FailsWith(ErrorCode::damaged_file, refusal));
            }
            EXPECT_EQ(folder.read("A.RND") + "|" + folder.read("B.RND"), before);
        }
    }
}

TEST(Log, AnEarlierBuildsLogIsEmptiedWhenItsWorkIsDoneAndRefusedOtherwise) {
    // Zeros written at offset 0 would destroy the "data" in A.RND, so finding that text afterwards
    // shows that the entry was not replayed.
    const std::byte bytes[sizeof(Note)] = {};
    const std::string entry =
        text_of(encode_entry({.files = {{"A.RND", 0}}, .writes = {{"A.RND", 0, bytes}}}));
    for (const bool done : {false, true}) {
        const TemporaryFolder folder;
        folder.write("A.RND", "data");
        const Offset log_end = earlier_first_entry + std::ssize(entry);
        // This older layout has a single mark before the entry. A mark at the end of the log means
        // the work is done; one at the first entry means it is still to do.
        const std::string log = text_of(encode_mark(done ? log_end : earlier_first_entry)) + entry;
        folder.write(UpdateLog::name, log);

        FileStation station(folder);
        if (done) {
            station.files.recover();
            EXPECT_EQ(folder.read(UpdateLog::name), log_without_entries());
        } else {
            EXPECT_THAT([&] { station.files.recover(); },
                        FailsWith(ErrorCode::damaged_file, "earlier build"));
            EXPECT_EQ(folder.read(UpdateLog::name), log);
        }
        EXPECT_EQ(folder.read("A.RND"), "data");
    }
}

TEST(Log, AStationWhoseLogOrDataFileIsDeletedOrReplacedSavesNothingMore) {
    namespace fs = std::filesystem;
    const struct {
        const char* file;
        bool replaced;
    } cases[] = {{UpdateLog::name, false}, {"A.RND", false}, {"A.RND", true}};
    for (const auto& [file, replaced] : cases) {
        SCOPED_TRACE(std::string(file) + (replaced ? " replaced" : " deleted"));
        Scene scene;
        const fs::path path = scene.folder.path() / file;
        // The replacement gets the very bytes of the old file, so comparing contents could not
        // reveal the exchange.
        const std::string restored = scene.folder.read("A.RND");
        if (replaced) {
            scene.folder.write("RESTORED", restored);
            fs::rename(scene.folder.path() / "RESTORED", path);
        } else {
            fs::remove(path);
        }
        const std::string log = scene.folder.read(UpdateLog::name);
        EXPECT_THAT([&] { scene.worker->add("A.RND", "a3"); },
                    FailsWith(ErrorCode::file_not_found, std::string(file) + " was deleted or replaced"));
        // A deleted file must not be created anew by the refused add, and a replaced one has to
        // keep its restored contents.
        EXPECT_EQ(scene.folder.has(file), replaced);
        EXPECT_EQ(scene.folder.read(file), replaced ? restored : "");
        // The string_view makes this compare characters and not two pointers.
        if (file != std::string_view(UpdateLog::name)) {
            EXPECT_EQ(scene.folder.read(UpdateLog::name), log);
        }
    }
}

TEST(Log, AFileReplacedUnderAStationIsFoundInAFolderWhoseNamesItHasSeen) {
    namespace fs = std::filesystem;
    const auto replace = [](const fs::path& file) {
        // The stream is a temporary, closed at the end of this statement, so the text is written
        // out before the rename puts the new file over the old one.
        std::ofstream(fs::path(file).replace_extension(".NEW")) << "restored";
        fs::rename(fs::path(file).replace_extension(".NEW"), file);
    };
    const struct {
        const char* how;
        const char* file;
        std::function<void(const fs::path& data, const fs::path& elsewhere)> change;
    } cases[] = {
        {"replaced", "A.RND", [&](const fs::path& data, const fs::path&) { replace(data / "A.RND"); }},
        {"deleted", "A.RND", [](const fs::path& data, const fs::path&) { fs::remove(data / "A.RND"); }},
        {"moved away, a copy put in its place", "A.RND",
         [](const fs::path& data, const fs::path&) {
             fs::rename(data / "A.RND", data / "A.OLD");
             // The name and the bytes are as before, but the file the station worked on is now
             // A.OLD.
             fs::copy_file(data / "A.OLD", data / "A.RND");
         }},
        {"replaced where its link leads", "A.RND",
         [&](const fs::path&, const fs::path& elsewhere) { replace(elsewhere / "A.RND"); }},
        {"replaced in a folder within", "SUB/A.RND",
         [&](const fs::path& data, const fs::path&) { replace(data / "SUB/A.RND"); }},
    };
    for (const auto& [how, file, change] : cases) {
        SCOPED_TRACE(how);
        TemporaryFolder folder, elsewhere;
        fs::create_directory(folder.path() / "SUB");
        // The link case is recognised by the end of its description, so rewording that description
        // would leave the link unmade. The link has to exist before the station first opens the
        // file.
        if (std::string_view(how).ends_with("link leads")) {
            elsewhere.write("A.RND", "");
            fs::create_symlink(elsewhere.path() / "A.RND", folder.path() / "A.RND");
        }
        TestDisk disk;
        disk.folders_settled = true;
        FileStation station(folder, disk);
        station.add(file, "a1");
        // By the second add the station has already met this name, and in that state it has to
        // notice the change that follows.
        station.add(file, "a2");
        change(folder.path(), elsewhere.path());
        EXPECT_THAT([&] { station.add(file, "a3"); },
                    FailsWith(ErrorCode::file_not_found, std::string(file) + " was deleted or replaced"));
    }
}

/// Two file systems, on which folders made in the same order have the same inode numbers.
struct TwoVolumes : testing::Test {
    void SetUp() override {
        for (const char* volume : {"a", "b"}) {
            const std::filesystem::path path = mounts.path() / volume;
            create_directory(path);
            if (mount("none", path.c_str(), "tmpfs", 0, "size=1m") != 0)
                GTEST_SKIP() << "Only root can mount the two file systems: " << std::strerror(errno);
            // Noted only after the mount succeeded, so TearDown(), which also runs after a skip,
            // unmounts just what was mounted.
            mounted.push_back(path);
            create_directory(path / "books");
        }
    }
    void TearDown() override {
        // MNT_DETACH takes the mount out of the tree even while something on it is in use. This
        // happens before the member folder is destroyed.
        for (const auto& path : mounted) umount2(path.c_str(), MNT_DETACH);
    }

    const TemporaryFolder mounts;
    std::vector<std::filesystem::path> mounted;
};

TEST_F(TwoVolumes, AnotherCompanysLogIsRefusedThoughItsFolderHasTheSameInodeNumber) {
    const auto a = mounted.at(0) / "books", b = mounted.at(1) / "books";
    struct stat first = {}, second = {};
    // Each call gives 0 or -1, so the sum is 0 only when both succeeded.
    ASSERT_EQ(stat(a.c_str(), &first) + stat(b.c_str(), &second), 0);
    // Without equal numbers the test would not show that the refusal rests on more than the inode
    // number.
    ASSERT_EQ(first.st_ino, second.st_ino);

    std::string log;
    {
        TestDisk disk;
        FileStation company_a(a, disk);
        company_a.add("A.RND", "a1");
        // Taken after the first add, so that the 3 below counts changes of the second add alone.
        // If a commit comes to make its changes in another number or order, that 3 has to follow.
        const int changes = disk.changes;
        disk.before_change = [&] {
            // The entry is appended and flushed, and its writes are about to begin.
            if (disk.changes == changes + 3) log = bytes_of(a / UpdateLog::name);
        };
        company_a.add("A.RND", "a2");
    }
    // The string stays empty if the hook never met its count, and the rest would then test
    // nothing.
    ASSERT_FALSE(log.empty());
    // The temporary station is gone at the end of this statement, so its exit cannot touch the log
    // that is put there next.
    FileStation(b).add("A.RND", "b1");
    std::ofstream(b / UpdateLog::name, std::ios::binary) << log;
    const std::string before = bytes_of(b / "A.RND");

    FileStation company_b(b);
    EXPECT_THAT([&] { company_b.files.recover(); }, FailsWith(ErrorCode::damaged_file, "another company"));
    EXPECT_EQ(bytes_of(b / "A.RND"), before);
}

TEST(Log, ReplayFollowsNoNameOutOfTheFolder) {
    const TemporaryFolder outside;
    outside.write("VICTIM", "safe");
    const std::string absolute = outside.path() / "VICTIM";
    const std::string relative = ".." / outside.path().filename() / "VICTIM";
    // As long as "safe", so a write that got through would wipe out the whole text.
    const std::byte bytes[4] = {};
    for (const LogEntry& entry :
         {LogEntry{.writes = {{absolute, 0, bytes}}}, LogEntry{.writes = {{relative, 0, bytes}}},
          LogEntry{.renames = {{relative, "A.RND"}}}, LogEntry{.renames = {{"A.RND", relative}}}}) {
        const TemporaryFolder folder;
        // The marks are empty, as for the torn log above, but this entry is whole. It is therefore
        // not cut, and recovery has to refuse it for its names.
        const std::string log = text_of(encode_head({})) + text_of(encode_entry(entry));
        folder.write(UpdateLog::name, log);
        folder.write("A.RND", "data");

        FileStation station(folder);
        EXPECT_THAT([&] { station.files.recover(); }, FailsWith(ErrorCode::damaged_file, "outside"));
        EXPECT_EQ(outside.read("VICTIM"), "safe");
    }
}

}  // namespace
}  // namespace torvanek
