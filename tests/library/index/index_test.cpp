/*
 * Checks searches and walks over an index made of a sorted file and an overflow list. Tests write
 * entries to a file whose records are two bytes longer than the key, open it as an index, and
 * compare what a search or a step-by-step walk meets with a literal. In the file an entry with
 * record 0 counts as deleted, and several tests turn on how it is passed over.
 */
#include "library/index/key_order.h"
#include "platform/files/update.h"
#include "tests/support/index_bytes.h"
#include "tests/support/test_station.h"

namespace torvanek {
namespace {

struct Index : StationTest {
    IndexFile index_of(const std::vector<IndexEntry>& entries, int key_bytes = 2) {
        folder.write("INDEX.RND", index_bytes(entries, key_bytes));
        return {station.files.open("INDEX.RND", key_bytes + 2), key_bytes};
    }
};

/// "BB5f CC9l" for BB with record 5 from the file, then CC with record 9 from the list.
std::string walk(decltype(SPLOWKEY)& next, const MergedIndex& index, WalkPosition position) {
    std::string steps;
    while (const auto step = next(index, position)) {
        steps += " " + step->key + std::to_string(step->record) + (step->from_file ? "f" : "l");
    }
    // A caller may ask once more after the end without the walk starting over.
    EXPECT_FALSE(next(index, position)) << "the end stays the end";
    return trim(steps);
}

TEST_F(Index, BinarySearchFindsTheKeyOrTheLiveEntryBelowIt) {
    // Entries count from 1. GG is deleted and HH sorts just behind it, so both fall back to EE at
    // entry 3. Bytes compare unsigned: 0x90 lies above Z, so ZZ lands on JJ at entry 5.
    const IndexFile index =
        index_of({{"AA", 11}, {"CC", 12}, {"EE", 300}, {"GG", 0}, {"JJ", 15}, {"\x90Z", 16}});
    const struct {
        std::string key;
        bool found;
        int entry;
    } cases[] = {{"AA", true, 1},  {"EE", true, 3},  {"\x90Z", true, 6}, {"DD", false, 2}, {"A ", false, 0},
                 {"GG", false, 3}, {"HH", false, 3}, {"ZZ", false, 5},   {"E", false, 2}};
    for (const auto& [key, found, entry] : cases) {
        EXPECT_EQ(SPEBINRY(index, key).found, found) << key;
        EXPECT_EQ(SPEBINRY(index, key).entry, entry) << key;
    }
    EXPECT_EQ(SPEBINRY(index, "EE").record, 300);
}

TEST_F(Index, ANarrowerKeyPassesOverTheBytesBehindIt) {
    const IndexFile index = index_of({{"AA01", 2}, {"BB01", 0}, {"BB02", 4}}, 4).with_key_width(2);
    EXPECT_EQ(SPEBINRY(index, "AA").record, 2);
    EXPECT_EQ(find_record({index}, "BB"), 4) << "though the entry that the search meets is deleted";
}

TEST_F(Index, TheFirstOverflowEntryOfAKeyDecides) {
    // The first MM has record 0 and hides the later MM with record 5, just as KK 4 hides KK 7.
    const IndexFile index = index_of({{"*@", 2}, {"MM", 0}, {"KK", 4}, {"MM", 5}, {"BB", 6}, {"KK", 7}});
    EXPECT_FALSE(SPELNEAR(index, "MM").found);
    EXPECT_EQ(SPELNEAR(index, "KK").record, 4);

    const OverflowList list = SPREADOV(index);
    EXPECT_EQ(walk(SPLOWKEY, {{}, list}, {}), "BB6l KK4l MM0l");
    EXPECT_EQ(SPILNEAR(list, "KK").entry, 2);
    EXPECT_FALSE(SPILNEAR(list, "K").found);
}

TEST_F(Index, AnEmptyFileHoldsNothingUntilAnEntryIsAppended) {
    const IndexFile index(station.files.open("NEW.RND", 6), 2);
    EXPECT_FALSE(SPEBINRY(index, "AA").found);
    EXPECT_EQ(walk(SPHIGKEY, {index}, after_last({index})), "");

    // The update is opened ahead of the appends and committed before the file is read back.
    Update update(station.files, {index});
    index.append({"ZZ", 258});
    index.append({"A", 3});
    update.commit();
    // Records have six bytes: the count 2 padded with blanks, then each key in four bytes with its
    // record, low byte first, so 258 is 2 + 1 * 256.
    EXPECT_EQ(folder.read("NEW.RND"), std::string("\2\0    ZZ  \2\1A   \3\0", 18));
}

TEST_F(Index, ACountThatTheFileCannotHoldIsDamage) {
    // Eight bytes hold two records of four, the count and AA, so BB is cut off.
    folder.write("SHORT.RND", index_bytes({{"AA", 2}, {"BB", 3}}, 2).substr(0, 8));
    const IndexFile index(station.files.open("SHORT.RND", 4), 2);
    EXPECT_THROW(SPEBINRY(index, "AA"), Fault);
}

TEST_F(Index, TheWalkMergesTheLiveKeysOfBothSources) {
    const MergedIndex index = {index_of({{"BB", 5}, {"DD", 0}, {"FF", 7}}),
                               {{"*@", 8}, {"CC", 9}, {"FF", 10}}};
    EXPECT_EQ(walk(SPLOWKEY, index, {}), "BB5f CC9l FF7f FF10l");
    EXPECT_EQ(walk(SPHIGKEY, index, after_last(index)), "FF7f FF10l CC9l BB5f");
    // A position far outside both sources still starts at the first key.
    EXPECT_EQ(walk(SPLOWKEY, index, {-3, 2e9F}), "BB5f CC9l FF7f FF10l");
    EXPECT_EQ(walk(SPLOWKEY, index, before_key(index, "CC")), "CC9l FF7f FF10l");
    EXPECT_EQ(walk(SPHIGKEY, index, before_key(index, "CC")), "BB5f");
    EXPECT_EQ(walk(SPHIGKEY, index, after_key(index, "CC")), "CC9l BB5f");

    const KeyOrder keys(index);
    EXPECT_FALSE(keys.above("FF")) << "a key of both sources counts once";
    EXPECT_EQ(keys.below("FF")->key, "CC");
}

}  // namespace
}  // namespace torvanek
