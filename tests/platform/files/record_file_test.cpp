/*
 * Tests the record files, their update log and the writes held back until a commit. A Note takes 8
 * bytes. Record 1 of a counted file holds the count in its first two bytes, so notes start at
 * record 2, and a file with n notes has a length of n + 1. Most tests write through one station
 * and look through a second one or at the raw bytes, since a writer sees its own pending changes.
 * The disk's counters show what an operation costs.
 */
#include <sys/stat.h>

#include <map>
#include <random>

#include "platform/files/held_writes.h"
#include "platform/files/work_file.h"
#include "tests/platform/files/file_station.h"

namespace torvanek {
namespace {

using namespace std::string_literals;

struct RecordFiles : testing::Test {
    TemporaryFolder folder;
    FileStation station{folder};
};

TEST_F(RecordFiles, AMissingFileIsCreatedAndReadsAsZeros) {
    EXPECT_FALSE(station.files.exists("A.RND"));
    const auto file = station.open("A.RND");
    EXPECT_TRUE(station.files.exists("A.RND"));
    EXPECT_TRUE(file.empty());
    // A read past the end gives zero bytes and not blanks, so the untrimmed view is compared.
    EXPECT_EQ(file.read_as<Note>(7).text.view(), std::string(6, '\0'));
    // Records are numbered from 1, so 0 is refused and not taken as an offset before the file.
    EXPECT_THAT([&] { file.read_as<Note>(0); }, FailsWith(ErrorCode::damaged_file, "A.RND"));
}

TEST_F(RecordFiles, AFileThatMustBeThereIsNeverCreatedOnItsOwn) {
    EXPECT_THAT([&] { station.files.open_existing("A.RND", sizeof(Note), "it holds the notes"); },
                FailsWith(ErrorCode::file_not_found,
                          "A.RND is missing: it holds the notes. Restore the folder from a backup."));
    EXPECT_FALSE(station.files.exists("A.RND"));
    folder.write("B.RND", "kept");
    // Creating fills in the missing A.RND and leaves the contents of B.RND alone.
    station.files.create({"A.RND", "B.RND"});
    EXPECT_TRUE(station.files.open_existing("A.RND", sizeof(Note), "it holds the notes").empty());
    EXPECT_EQ(folder.read("B.RND"), "kept");
}

TEST_F(RecordFiles, ANewFileIsSharedAsItsFolderIsWhateverTheUsersMask) {
    namespace fs = std::filesystem;
    const auto permissions_of = [](const fs::path& path) {
        return static_cast<int>(fs::status(path).permissions() & fs::perms::all);
    };
    // The mask belongs to the whole process, so it is put back at the end for the tests that
    // follow.
    const mode_t own_mask = umask(077);
    for (const int folder_mode : {02775, 0755, 0700}) {
        const TemporaryFolder shared;
        chmod(shared.path().c_str(), folder_mode);
        FileStation user(shared);
        user.add("A.RND", "opened");
        user.files.create({"B.RND"});
        for (const char* name : {"A.RND", "B.RND", UpdateLog::name})
            EXPECT_EQ(permissions_of(shared.path() / name), folder_mode & 0666)
                << std::oct << folder_mode << " " << name;
    }
    umask(own_mask);
}

TEST_F(RecordFiles, EverySpellingOfAPathIsTheSameFileAndNoneLeavesTheFolder) {
    folder.write("SUB/A.RND", "");
    station.add("SUB\\A.RND", "one");
    station.add((folder.path() / "SUB/../SUB/A.RND").string(), "two");
    // The count of 2 and both notes in one file show that the two spellings met. The six blanks
    // after the count fill record 1.
    EXPECT_EQ(folder.read("SUB/A.RND"), "\2\0      one   \0\0two   \0\0"s);
    for (const char* path : {"../A.RND", "SUB\\..\\..\\A.RND", "/etc/passwd", "", "NOWHERE/A.RND"}) {
        EXPECT_THAT([&] { station.open(path); }, FailsWith(ErrorCode::path_not_found)) << path;
    }
}

TEST_F(RecordFiles, AFaultBearsTheLineOfTheCaller) {
    const Caller here = Caller::current();
    // The caller is passed in, so the fault has to name that line and not one inside the file
    // layer.
    EXPECT_THAT([&] { station.files.open("NOWHERE/A.RND", 8, here); },
                testing::Throws<Fault>(testing::Field(&Fault::line, here.line())));
}

TEST_F(RecordFiles, OnlyTheWriterSeesAnUpdateBeforeItsCommitAndNobodyAnAbandonedOne) {
    FileStation other(folder);
    station.add("A.RND", "old");
    const auto file = station.open("A.RND");
    for (const bool commit : {false, true}) {
        EXPECT_EQ(station.texts("A.RND"), "old");
        // Naming a file twice in one update is allowed and does not make the update conflict with
        // itself.
        Update update(station.files, {file, file});
        file.write(2, {"new"});
        // A second handle to the file belongs to the same update and sees its pending writes.
        station.open("A.RND").append({"more"});
        EXPECT_EQ(station.texts("A.RND"), "new more");
        EXPECT_EQ(file.length(), 3);
        EXPECT_EQ(other.texts("A.RND"), "old");
        // The first round drops the update without a commit, and the check at the top of the
        // second finds "old" again.
        if (commit) update.commit();
    }
    EXPECT_EQ(other.texts("A.RND"), "new more");
}

TEST_F(RecordFiles, MisuseIsALogicError) {
    station.add("A.RND", "one");
    station.add("A.RND", "two");
    const auto file = station.open("A.RND");
    EXPECT_THROW(file.write(2, {}), std::logic_error);

    // The lock covers record 2 alone, so a write to record 3 or to another file is refused, as are
    // a second update on the same station and a replacement without sole use.
    Update update(station.files, {record_lock(file, 2)});
    file.write(2, {});
    EXPECT_THROW(file.write(3, {}), std::logic_error);
    EXPECT_THROW(station.open("B.RND").append({}), std::logic_error);
    EXPECT_THROW(Update(station.files, {file}), std::logic_error);
    EXPECT_THROW(update.replacement_for(file), std::logic_error);
    update.commit();

    // The commit has given up the lock, so the same write that passed under the update is refused
    // again.
    EXPECT_THROW(file.write(2, {}), std::logic_error);
    station.files.close_all();
    EXPECT_THROW(file.read(2), std::logic_error);
}

TEST_F(RecordFiles, ACommitIsOneFlushAndAnIdleLogCostsNone) {
    // A new log puts its head on the disk first.
    station.add("A.RND", "one");
    station.disk.flushes = 0;
    station.add("A.RND", "two");
    EXPECT_EQ(station.disk.flushes, 1);

    station.files.empty_log();
    EXPECT_EQ(folder.read(UpdateLog::name), log_without_entries());
    station.disk.changes = 0;
    // With the log already empty, neither recovery, nor emptying it again, nor a commit that wrote
    // nothing may touch the disk.
    station.files.recover();
    station.files.empty_log();
    Update(station.files, {station.open("A.RND")}).commit();
    EXPECT_EQ(station.disk.changes, 0);
}

TEST_F(RecordFiles, ACommitAsksOnceForTheNameAndTheLengthOfEachFileThatItWrites) {
    const auto whole_file_counted = [&](std::string_view name) {
        return CountedFile<Note>(station.files.open(name, sizeof(Note)), Counted::all_records);
    };
    station.add("A.RND", "one");
    station.add("B.RND", "one");
    const auto a = whole_file_counted("A.RND");
    const auto b = whole_file_counted("B.RND");
    const auto unwritten = whole_file_counted("C.RND");
    // The counters start after the files are opened, so they show the cost of the update alone.
    // Three appends to A cost no more looks than the one to B, and C, which is locked but not
    // written, costs none.
    station.disk.looks = 0;
    station.disk.lengths = 0;
    Update update(station.files, {a, b, unwritten});
    for (const char* text : {"two", "three", "four"}) a.append({text});
    b.append({"two"});
    update.commit();
    // The log's, as the update begins and as it commits, the folder's, and those of A and B.
    EXPECT_EQ(station.disk.looks, 5);
    EXPECT_EQ(station.disk.lengths, 4);
    EXPECT_EQ(station.texts("A.RND"), "one two three four");
}

TEST_F(RecordFiles, WhileAFolderKeepsItsNamesACommitLooksAtTheFolderAndNotAtEachName) {
    station.disk.folders_settled = true;
    const auto a = station.open("A.RND");
    const auto b = station.open("B.RND");
    const auto looks_of_a_commit = [&] {
        const int before = station.disk.looks;
        Update update(station.files, {a, b});
        a.append({"a"});
        b.append({"b"});
        update.commit();
        return station.disk.looks - before;
    };
    EXPECT_EQ(looks_of_a_commit(), 5);
    // The log's twice and the folder's.
    EXPECT_EQ(looks_of_a_commit(), 3);
    EXPECT_EQ(looks_of_a_commit(), 3);
    // A new name in the folder changes the folder itself. The next commit has to look at A and B
    // again, after which the short way is back.
    folder.write("C.RND", "");
    EXPECT_EQ(looks_of_a_commit(), 5);
    EXPECT_EQ(looks_of_a_commit(), 3);
    // Changed hardly before the log, so that a clock set back could give a change since the same time.
    station.disk.folders_settled = false;
    EXPECT_EQ(looks_of_a_commit(), 5);
    EXPECT_EQ(looks_of_a_commit(), 5);
    // Each call of looks_of_a_commit adds one record, seven in all.
    EXPECT_EQ(station.texts("A.RND"), "a a a a a a a");
}

TEST_F(RecordFiles, UnderTheLockOfAllRecordsARecordIsReadOnceAndAnewOnceTheLocksGo) {
    station.add("A.RND", "one");
    const auto file = station.open("A.RND");
    const auto reads_of_record_2 = [&] {
        const int before = station.disk.reads;
        EXPECT_EQ(file.read(2).text.trimmed(), "one");
        EXPECT_EQ(file.read(2).text.trimmed(), "one");
        return station.disk.reads - before;
    };
    // The second round shows that copies kept under the first update's lock are dropped with it:
    // record 2 is read from the disk again. It is still "one" because neither update is committed.
    for (int update_count = 0; update_count < 2; ++update_count) {
        Update update(station.files, {file});
        EXPECT_EQ(reads_of_record_2(), 1);
        file.write(2, {"two"});
        EXPECT_EQ(file.read(2).text.trimmed(), "two");
    }
    // Without the lock another station may change it at any time.
    EXPECT_EQ(reads_of_record_2(), 2);

    FileStation other(folder);
    other.add("A.RND", "more");
    const auto counted = [&] {
        Update update(station.files, {file});
        return file.count();
    };
    // The count may not be kept beyond the lock either, or the other station's record would be
    // missed and later written over.
    EXPECT_EQ(counted(), 2);
    EXPECT_EQ(station.texts("A.RND"), "one more");
}

TEST_F(RecordFiles, AReaderWithoutALockNeverMeetsACountOrLinkAheadOfItsRecord) {
    station.add("HEADS.RND", "head");
    FileStation reader(folder);
    const auto read_heads = reader.open("HEADS.RND");
    const auto read_lines = reader.open("LINES.RND");
    const auto heads = station.open("HEADS.RND");
    const auto lines = station.open("LINES.RND");
    // The check runs before each change to the disk, so the reader sees every state that the
    // commit passes through up to its last change.
    station.disk.before_change = [&] {
        const RecordNumber first = read_heads.read(2).next;
        // A count of n means that the last record is n + 1. A first link beyond that would point
        // at a record not yet counted.
        EXPECT_LE(first, read_lines.count() + 1);
        EXPECT_EQ(read_lines.chain(first, &Note::next).size(), first == 0 ? 0u : 2u);
    };
    Update update(station.files, {heads, lines});
    // The head is written first although it links to lines that do not exist yet. The commit, not
    // the caller, has to see that the lines and their count are in place before the link.
    heads.write(2, {"head", 2});
    lines.append({"one", 3});
    lines.append({"two"});
    update.commit();
    // The callback refers to locals of this test and must not outlive them in the fixture's disk.
    station.disk.before_change = nullptr;
}

TEST_F(RecordFiles, AFileFillsUpInOneUpdateAndThenRefusesMore) {
    const auto file = station.open("A.RND");
    Update update(station.files, {file});
    // Links are two-byte integers, so 32767 is the highest record they can reach. Record 1 holds
    // the count, which leaves room for 32766 notes.
    for (int i = 0; i < 32766; ++i) file.append({});
    update.commit();
    EXPECT_THAT([&] { station.add("A.RND", "more"); }, FailsWith(ErrorCode::disk_full, "A.RND is full"));
    EXPECT_EQ(file.length(), 32767);
}

TEST_F(RecordFiles, AChainGivesEachOfItsRecordsWhereverItRunsInTheFile) {
    // On from record 2 past what one read brings in, then a jump forward, one back, and on to the end.
    std::vector<RecordNumber> expected;
    for (RecordNumber record = 2; record <= 21; ++record) expected.push_back(record);
    expected.insert(expected.end(), {30, 25, 26, 31});
    std::map<RecordNumber, RecordNumber> next;
    // The last record gets no entry, and next[record] then yields 0, which ends the chain. The
    // same goes for records that the chain does not visit.
    for (std::size_t at = 0; at + 1 < expected.size(); ++at) next[expected[at]] = expected[at + 1];

    const auto walk = [](const CountedFile<Note>& file) {
        std::vector<RecordNumber> records;
        for (const auto& [record, note] : file.chain(2, &Note::next)) {
            // Each note's text is its own record number, so a record paired with the wrong
            // contents shows up at once.
            EXPECT_EQ(note.text.trimmed(), std::to_string(record));
            records.push_back(record);
        }
        return records;
    };
    const auto file = station.open("A.RND");
    Update update(station.files, {file});
    for (RecordNumber record = 2; record <= 31; ++record) file.append({std::to_string(record), next[record]});
    // The chain is walked once over writes still held by the update, then by a second station from
    // the disk.
    EXPECT_EQ(walk(file), expected);
    update.commit();
    FileStation reader(folder);
    EXPECT_EQ(walk(reader.open("A.RND")), expected);
}

TEST_F(RecordFiles, BrokenChainsAreError63) {
    // Each list gives the links of records 2, 3 and so on. In order: a record that links to
    // itself, a loop back to the start, a loop from 7 to 4 that misses the start, a last record
    // that links to itself, a link to record 4 in a file that ends at 3, and a link to record 1,
    // which holds the count.
    const std::vector<std::vector<RecordNumber>> links_from_record_2 = {{2},       {3, 2}, {3, 4, 5, 6, 7, 4},
                                                                        {3, 4, 4}, {3, 4}, {1}};
    int case_number = 0;
    for (const auto& links : links_from_record_2) {
        const std::string name = std::to_string(++case_number) + ".RND";
        for (const RecordNumber next : links) station.add(name, "", next);
        // The fault comes from chain() itself, before a caller has used any record of the broken
        // chain.
        EXPECT_THAT([&] { station.open(name).chain(2, &Note::next); },
                    FailsWith(ErrorCode::damaged_file, name));
    }
}

TEST_F(RecordFiles, ImpossibleCountsAreError63) {
    // The file holds one note, so counts of 2 and 32767 claim too much, and the two bytes FF read
    // as -1. Adding fails as well as reading, since a new record's place follows from the count.
    for (const std::string& count : {"\2\0"s, "\xFF\x7F"s, "\xFF\xFF"s}) {
        folder.write("A.RND", count + "      one   \0\0"s);
        EXPECT_THAT([&] { station.texts("A.RND"); }, FailsWith(ErrorCode::damaged_file, "A.RND"));
        EXPECT_THAT([&] { station.add("A.RND", "two"); }, FailsWith(ErrorCode::damaged_file, "A.RND"));
    }
}

TEST_F(RecordFiles, ACountThatLeavesOutRecordsOrEndsInAPieceOfOneIsError63) {
    const auto whole_file_counted = [&] {
        return CountedFile<Note>(station.files.open("A.RND", sizeof(Note)), Counted::all_records);
    };
    const auto add = [&](const CountedFile<Note>& file) {
        Update update(station.files, {file});
        file.append({"three"});
        update.commit();
    };
    const std::string one = "one   \3\0"s;
    const std::string two = "two   \0\0"s;
    struct Case {
        std::string bytes;
        std::string sentence;
    };
    for (const auto& [bytes, sentence] :
         {Case{"\2\0      "s + one + two.substr(0, 5), "A.RND is damaged: its last record is cut short."},
          Case{"\1\0      "s + one + two,
               "A.RND is damaged: its record count leaves out records that follow it."}}) {
        folder.write("A.RND", bytes);
        EXPECT_THAT([&] { add(whole_file_counted()); }, FailsWith(ErrorCode::damaged_file, sentence));
        // The refused update must leave the file byte for byte as it was found.
        EXPECT_EQ(folder.read("A.RND"), bytes);
        // The station would otherwise keep the file open while the next case writes new contents.
        station.files.close_all();
    }
    // A link into a record that the file holds only a piece of.
    folder.write("A.RND", "\1\0      "s + one + two.substr(0, 5));
    // The note in record 2 links to record 3, of which 5 of 8 bytes are there. Following the link
    // finds the piece even though the count of 1 leaves it out.
    EXPECT_THAT([&] { whole_file_counted().chain(2, &Note::next); },
                FailsWith(ErrorCode::damaged_file, "A.RND is damaged: record 3 is cut short."));
    station.files.close_all();

    // The records of a table written anew lie behind its count until it grows over them again.
    folder.write("A.RND", "\1\0      "s + one + two);
    // Opened without all_records, the file may hold records behind its count. The append takes
    // record 3 and writes over "two".
    add(station.open("A.RND"));
    EXPECT_EQ(station.texts("A.RND"), "one three");
    station.files.close_all();

    // A commit sets space aside behind the last record, and that space holds no record.
    folder.write("A.RND", ""s);
    for (int added = 1; added <= 3; ++added) add(whole_file_counted());
    EXPECT_EQ(station.texts("A.RND"), "three three three");
    // Three notes and record 1 make 4, so the space set aside is not counted in the length.
    EXPECT_EQ(whole_file_counted().length(), 4);
}

TEST_F(RecordFiles, WorkFilesTakeTheNextFreeNameAndLeaveNothing) {
    const auto name = [](int attempt) { return std::to_string(attempt) + ".TMP"; };
    {
        WorkFile first(station.files, name, sizeof(Note));
        const WorkFile second(station.files, name, sizeof(Note));
        // Attempts count from 0. The first file took 0.TMP, so the second one moves on to 1.TMP.
        EXPECT_EQ(second.attempt(), 1);
        // A work file is written without an Update, and the folder found empty at the end shows
        // that no log was created for it.
        first.write_as(2, Note{"two"});
        EXPECT_EQ(first.read_as<Note>(2).text, "two");
        EXPECT_EQ(folder.read("1.TMP"), "");
    }
    EXPECT_TRUE(is_empty(folder.path()));
}

TEST(HeldWrites, OverlappingWritesReadBackAsFromAPlainFile) {
    // The seed is fixed, so a failing round comes out the same when it is run again.
    std::mt19937 random(1);
    for (int round = 0; round < 100; ++round) {
        HeldWrites held;
        std::vector<std::byte> plain(60);
        for (int value = 1; value < 12; ++value) {
            // The length may be 0. Each write has its own value, from 1 to 11, so a wrong byte
            // tells which write it came from, and 0 marks bytes not yet written.
            const std::vector<std::byte> bytes(random() % 15, static_cast<std::byte>(value));
            // Writes end at byte 53 at the latest and reads at 59, so both stay inside the 60
            // bytes.
            const Offset written_at = random() % 40;
            held.write(written_at, bytes);
            std::copy(bytes.begin(), bytes.end(), plain.begin() + written_at);

            std::vector<std::byte> read(20);
            const Offset read_at = random() % 40;
            // The buffer starts as zeros, like the plain copy. Bytes that no held write covers
            // must therefore be left as they are.
            held.overlay(read_at, read);
            ASSERT_TRUE(std::equal(read.begin(), read.end(), plain.begin() + read_at)) << round;
        }
    }
}

}  // namespace
}  // namespace torvanek
