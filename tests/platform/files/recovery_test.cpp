#include "tests/platform/files/file_station.h"

namespace torvanek {
namespace {

/// Work on three files, and what they hold when all of it is done.
struct Work {
    const char* name;
    void (*run)(FileStation&);
    const char* result;
};

void PrintTo(const Work& work, std::ostream* out) {
    *out << work.name;
}

constexpr const char* untouched = "a1 a2|b1|";

void post(FileStation& station) {
    const auto a = station.open("A.RND");
    const auto b = station.open("B.RND");
    const auto c = station.open("C.RND");
    Update update(station.files, {a, b, c});
    a.write(2, {"posted"});
    b.append({"b2"});
    c.append({"c1"});
    update.commit();
}

void rebuild(FileStation& station) {
    const auto a = station.open("A.RND");
    const auto b = station.open("B.RND");
    const auto c = station.open("C.RND");
    Update update(station.files, {c, sole_use(a), sole_use(b)});
    CountedFile<Note>(update.replacement_for(a)).append({"new a"});
    CountedFile<Note>(update.replacement_for(b)).append({"new b"});
    c.append({"heads"});
    update.commit();
}

/// What the files hold under their locks.
std::string books(FileStation& station) {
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
        bool made = false;
        try {
            work.run(*worker);
            made = true;
            worker->files.empty_log();
        } catch (const Fault& fault) {
            EXPECT_EQ(fault.code, ErrorCode::disk_full);
            made = made || contains(fault.what(), "saved and will be completed");
        }
        return made ? work.result : untouched;
    }

    TemporaryFolder folder;
    TestDisk disk;
    std::optional<FileStation> worker{std::in_place, folder, disk};
};

struct Recovery : testing::TestWithParam<Work> {};

INSTANTIATE_TEST_SUITE_P(Of, Recovery,
                         testing::Values(Work{"posting", post, "posted a2|b1 b2|c1"},
                                         Work{"rebuild", rebuild, "new a|new b|heads"}));

TEST_P(Recovery, AFullDiskAtAnyChangeLeavesWhatTheUserWasTold) {
    for (int changes = 0;; ++changes) {
        SCOPED_TRACE(changes);
        Scene scene;
        scene.disk.fail_after(changes);
        const std::string expected = scene.run(GetParam());
        if (!scene.disk.failure_reached()) break;

        FileStation other(scene.folder);
        EXPECT_EQ(books(other), expected);
        EXPECT_FALSE(scene.folder.has("A.NEW") || scene.folder.has("B.NEW"));
        // Both stations go on with the same files.
        other.add("A.RND", "later");
        EXPECT_EQ(books(*scene.worker), books(other));
    }
}

TEST_P(Recovery, ADeathAtAnyChangeAndAnotherInRecoveryLeaveAllOrNothing) {
    for (const bool others_present : {false, true}) {
        for (int changes = 0;; ++changes) {
            SCOPED_TRACE(changes);
            Scene scene;
            FileStation survivor(scene.folder);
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
                    ASSERT_TRUE(rescuer.disk.failure_reached()) << fault.what();
                }
            }
            EXPECT_EQ(books(survivor), expected);
            EXPECT_FALSE(scene.folder.has("A.NEW") || scene.folder.has("B.NEW"));
        }
    }
}

TEST_P(Recovery, APowerFailureAtAnyChangeLosesNoCommittedUpdate) {
    for (const std::string_view lucky_files : {"none", ".LOG", ".RND", "B."}) {
        bool reached = true;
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
            EXPECT_THAT(books(next),
                        testing::AnyOf(GetParam().result, committed ? GetParam().result : untouched));
        }
    }
}

TEST(Log, TheLeftoverOfADeadRebuildIsNotCarriedIntoTheNext) {
    Scene scene;
    scene.folder.write("A.NEW", std::string(800, '\1'));
    rebuild(*scene.worker);
    EXPECT_EQ(books(*scene.worker), "new a|new b|heads");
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
    for (int i = 0; i < 6; ++i) {
        Update update(scene.worker->files, {file});
        file.write_bytes(1, megabyte);
        update.commit();
    }
    EXPECT_LT(file_size(scene.folder.path() / UpdateLog::name), 3 * megabyte.size());
    scene.worker.reset();
    EXPECT_EQ(scene.folder.read(UpdateLog::name), "");
}

TEST(Log, DamageAheadOfTheDoneMarkIsReportedAndUndoesNothing) {
    Scene scene;
    std::string log = scene.folder.read(UpdateLog::name);
    scene.worker.reset();
    const std::string before = scene.folder.read("A.RND");
    log[log.find("a2")] = 'x';
    scene.folder.write(UpdateLog::name, log);

    FileStation next(scene.folder);
    EXPECT_THAT([&] { next.files.recover(); }, FailsWith(ErrorCode::damaged_file, UpdateLog::name));
    EXPECT_EQ(scene.folder.read("A.RND"), before);
}

TEST(Log, ALogThatWasNotWrittenOnTheseFilesIsRefusedWhole) {
    // Each case puts the log of a station that stopped before its exit could empty it beside other files.
    using Put =
        std::function<void(const TemporaryFolder& own, const TemporaryFolder& copy, const std::string& log)>;
    const struct {
        const char* name;
        bool in_the_copy;
        Put put;
    } cases[] = {
        {"another company's log, on longer files", true,
         [](const TemporaryFolder& own, const TemporaryFolder& copy, const std::string& log) {
             copy.write("A.RND", own.read("A.RND") + own.read("A.RND"));
             copy.write("B.RND", own.read("B.RND"));
             copy.write(UpdateLog::name, log);
         }},
        {"its own log, on an older copy of a file", false,
         [](const TemporaryFolder& own, const TemporaryFolder&, const std::string& log) {
             own.write("A.RND", "");
             own.write(UpdateLog::name, log);
         }},
    };
    for (const auto& [name, in_the_copy, put] : cases) {
        Scene scene;
        scene.worker->files.empty_log();
        scene.worker->add("A.RND", "a3");
        const std::string log = scene.folder.read(UpdateLog::name);
        scene.worker.reset();
        const TemporaryFolder copy;
        put(scene.folder, copy, log);
        const TemporaryFolder& folder = in_the_copy ? copy : scene.folder;
        const std::string before = folder.read("A.RND") + "|" + folder.read("B.RND");

        FileStation next(folder);
        EXPECT_THAT([&] { next.files.recover(); },
                    FailsWith(ErrorCode::damaged_file, "nothing of it is done"))
            << name;
        EXPECT_EQ(folder.read("A.RND") + "|" + folder.read("B.RND"), before) << name;
    }
}

TEST(Log, AStationWhoseLogIsDeletedSavesNothingMore) {
    Scene scene;
    std::filesystem::remove(scene.folder.path() / UpdateLog::name);
    const std::string before = scene.folder.read("A.RND");
    EXPECT_THAT([&] { scene.worker->add("A.RND", "a3"); },
                FailsWith(ErrorCode::file_not_found, UpdateLog::name));
    EXPECT_EQ(scene.folder.read("A.RND"), before);
    EXPECT_FALSE(scene.folder.has(UpdateLog::name));
}

TEST(Log, ReplayFollowsNoNameOutOfTheFolder) {
    const TemporaryFolder outside;
    outside.write("VICTIM", "safe");
    const std::string absolute = outside.path() / "VICTIM";
    const std::string relative = ".." / outside.path().filename() / "VICTIM";
    const std::byte bytes[4] = {};
    for (const LogEntry& entry :
         {LogEntry{.writes = {{absolute, 0, bytes}}}, LogEntry{.writes = {{relative, 0, bytes}}},
          LogEntry{.renames = {{relative, "A.RND"}}}, LogEntry{.renames = {{"A.RND", relative}}}}) {
        const TemporaryFolder folder;
        std::string log(done_mark_size, '\0');
        for (const std::byte byte : encode_entry(entry)) log += static_cast<char>(byte);
        folder.write(UpdateLog::name, log);
        folder.write("A.RND", "data");

        FileStation station(folder);
        EXPECT_THAT([&] { station.files.recover(); }, FailsWith(ErrorCode::damaged_file, "outside"));
        EXPECT_EQ(outside.read("VICTIM"), "safe");
    }
}

}  // namespace
}  // namespace torvanek
