/*
 * Checks the shared functions for rounding, texts, paths and sorting on small tables of inputs and
 * expected results. The sorting tests ask for more than sorted order: they also fix the sequence
 * in which equal keys come out, by comparing SPIHEAPS with a plain heap sort written out in the
 * test. The last test sorts records in a work file instead of a list in memory.
 */
#include <random>

#include "library/common/paths.h"
#include "library/common/rounding.h"
#include "library/common/sorting.h"
#include "library/common/texts.h"
#include "tests/support/test_station.h"

namespace torvanek {
namespace {

using testing::ElementsAre;

TEST(Rounding, HalvesGoAwayFromZeroAndDustIsZero) {
    // The nearest double to 2.675 lies slightly below it, so rounding the bare binary value would
    // give 2.67; the function has to allow for that.
    EXPECT_EQ(FNROUND(2.675, 2), 2.68);
    EXPECT_EQ(FNROUND(-2.675, 2), -2.68);
    EXPECT_EQ(FNROUND(2.674, 2), 2.67);
    EXPECT_EQ(FNROUND(2.5, 0), 3);
    EXPECT_EQ(FNROUND(0.0000005, 7), 0);
    // Negative zero equals 0, so EXPECT_EQ would let it pass; the sign bit shows it.
    EXPECT_FALSE(std::signbit(FNROUND(-0.001, 2)));
    // All three arguments end in five decimals: 1.2345678 becomes 1.23457.
    for (int decimals : {0, 6, -1}) EXPECT_EQ(FNROUNDCVD(1.2345678, decimals), 1.23457);
    EXPECT_EQ(FNROUNDCVS(2.675F, 2), 2.68F);
    EXPECT_EQ(FNROUND4(-1.23456F), -1.2346F);
    EXPECT_EQ(FNROUNDWHOLE(-2.5F), -3);
}

TEST(Rounding, WholeQuantitiesStayWhole) {
    for (int quantity = 0; quantity < 100'000; ++quantity) {
        // A float holds whole numbers of this size exactly, so a difference can come only from the
        // rounding. ASSERT stops at the first one instead of reporting thousands.
        ASSERT_EQ(FNROUND4(static_cast<float>(quantity)), quantity);
    }
}

TEST(CommonFunctions, Comparisons) {
    EXPECT_TRUE(FNINRANGE(1, 1, 2));
    EXPECT_FALSE(FNINRANGE(2, 1, 2));
    EXPECT_EQ(FNMAX(1, 2) - FNMIN(1, 2), 1);
    // 13 * 5 / 6 is 10.83, which becomes 11.
    EXPECT_EQ(FNFIVESIXTHS(13), 11);
    // Blanks around the digits and even an empty text pass, so a true result does not promise that
    // there is a number to read.
    EXPECT_TRUE(FNALLDIGITS(" 123 ") && FNALLDIGITS(""));
    EXPECT_FALSE(FNALLDIGITS("12A") || FNALLDIGITS("1 2"));
    EXPECT_TRUE(FNISYES("Y") && !FNISYES("y"));
}

TEST(CommonFunctions, Texts) {
    // Padding on the left keeps the end of a text that is too long ("CDE"), fitting on the left
    // keeps its beginning ("ABC"). The scrambled text contains zero bytes, so its expected value
    // needs the explicit length 12; without it the string would end at the first of them.
    const std::pair<std::string, std::string> cases[] = {
        {FNPADRIGHT("AB", 4), "AB  "},
        {FNFITLEFT("ABCDE", 3), "ABC"},
        {FNPADLEFT("AB", 4), "  AB"},
        {FNPADLEFT("ABCDE", 3), "CDE"},
        {FNSGLTEXT(-0.5F, 10), "-.5"},
        {FNSGLTEXT(1001, 10), "1001"},
        {FNDBLTEXT(12.345678, 10), "12.34568"},
        {FNDBLTEXT(0, 10), "0"},
        {FNNUMTEXT(-42, 2), "-4"},
        {FNSTR3(-1.23456F), "1.235"},
        {FNMASKED("abc", true), "..."},
        {FNLABEL("Name", "X"), "              Name:X"},
        {FNLINEFEEDS(3, 5), "\n\n"},
        {FNLINEFEEDS(3), ""},
        {FNDASHED("123456789"), "123-456-789"},
        {FNAMPM("00:07"), "12:07 AM"},
        {FNAMPM("13:05"), "1:05 PM"},
        {FNHHMM("1305"), "01:05pm"},
        {FNHHMM("0000"), "12:00am"},
        {FNHHMM("hhmm"), "hh:mm  "},
        {FNSCRAMBLE("ABCDEFGH", "\1\2\3\4"), std::string("A\0B\0DFHJG\0H\0", 12)},
        {FNUNSCRAMBLE(FNSCRAMBLE("secret~z", "zzzz"), "zzzz"), "secret~z"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(text, expected);
}

TEST(CommonFunctions, Paths) {
    SHAREDBLOCK shared;
    EXPECT_EQ(FNRNDPATH(shared, "IVTOP"), "IVTOP.RND");
    // A backslash at the end of the directory is not doubled, a missing one is added, and the
    // drive gets its colon.
    shared.data_directory = "DATA\\";
    EXPECT_EQ(FNNEWPATH(shared, "IVTOP"), "DATA\\IVTOP.NEW");
    shared.data_directory = "DATA";
    shared.data_drive = "F";
    EXPECT_EQ(FNRNDPATH(shared, "IVTOP"), "F:DATA\\IVTOP.RND");
}

TEST(Sorting, LeavesEqualKeysInTheHeapsOrder) {
    std::vector<std::string> keys = {"1a", "1b", "1c"};
    SPIHEAPS(keys, [](const std::string& key) { return key[0]; });
    EXPECT_THAT(keys, ElementsAre("1a", "1b", "1c"));

    // The sort is not stable: 1d comes out before 1b although it stood behind it. A stable sort in
    // its place would change this result.
    keys = {"2a", "1b", "2c", "1d"};
    SPIHEAPS(keys, [](const std::string& key) { return key[0]; });
    EXPECT_THAT(keys, ElementsAre("1d", "1b", "2a", "2c"));
}

TEST(Sorting, SortsEverySize) {
    for (int count = 0; count < 40; ++count) {
        std::vector<int> numbers;
        // 17 and 13 have no common factor, so 0 to 12 come in mixed order and repeat after 13
        // items, which gives equal numbers to the longer lists.
        for (int i = 0; i < count; ++i) numbers.push_back(i * 17 % 13);
        auto expected = numbers;
        std::ranges::sort(expected);
        SPIHEAPS(numbers, std::identity());
        EXPECT_EQ(numbers, expected);
    }
}

TEST(Sorting, FindsWhereAPlaceStopsAsASiftStepByStepWould) {
    // The sift that compares the place moved with each child on its way down, one step at a time.
    const auto sifted = [](std::vector<std::pair<int, int>> pairs) {
        // Places count from 1, so that the parent of `at` is at / 2 and its children are 2 * at
        // and 2 * at + 1.
        const auto lower = [&](int a, int b) { return pairs[a - 1].first < pairs[b - 1].first; };
        const auto exchange = [&](int a, int b) { std::swap(pairs[a - 1], pairs[b - 1]); };
        const int count = static_cast<int>(pairs.size());
        for (int last = 2; last <= count; ++last) {
            // An item also climbs past a parent with an equal key, which disturbs the order of
            // equal keys.
            for (int at = last; at > 1 && !lower(at, at / 2); at /= 2) exchange(at, at / 2);
        }
        for (int last = count - 1; last >= 1; --last) {
            exchange(1, last + 1);
            for (int at = 1, child = 2; child <= last; at = child, child *= 2) {
                // Of two equal children the left one is taken, and on the next line a child with
                // an equal key stops the sift.
                if (child < last && lower(child, child + 1)) ++child;
                if (!lower(at, child)) break;
                exchange(at, child);
            }
        }
        return pairs;
    };
    // A fixed seed gives the same lists in every run.
    std::mt19937 random(11);
    for (int count = 0; count < 300; ++count) {
        // Few keys, so that most are equal; the second of a pair tells equal keys apart.
        std::vector<std::pair<int, int>> pairs;
        for (int at = 0; at < count; ++at) pairs.emplace_back(static_cast<int>(random() % 4), at);
        const auto expected = sifted(pairs);
        SPIHEAPS(pairs, &std::pair<int, int>::first);
        EXPECT_EQ(pairs, expected) << count;
    }
}

TEST(Sorting, FormItemsGoByLineThenColumn) {
    struct Item {
        int line, column;
        bool operator==(const Item&) const = default;
    };
    std::vector<Item> items = {{2, 5}, {1, 9}, {2, -1}};
    SPSTHEAP(items);
    EXPECT_THAT(items, ElementsAre(Item{1, 9}, Item{2, -1}, Item{2, 5}));
    SPSTHEA2(items);
    EXPECT_THAT(items, ElementsAre(Item{2, -1}, Item{2, 5}, Item{1, 9}));
}

using FileSorting = StationTest;

TEST_F(FileSorting, MovesWholeRecords) {
    struct Record {
        Text<1> rest, key;
    };
    // A record is two bytes long with its key in the second, and records are numbered from 1.
    WorkFile file(
        station.files, [&](int) { return FNNEWPATH(shared, "WORK"); }, sizeof(Record));
    int count = 0;
    for (const Record& record : {Record{"x", "C"}, Record{"y", "A"}, Record{"z", "B"}})
        file.write_as(++count, record);
    SPEHEAPS<Record>(file, count, &Record::key);
    // Six bytes from record 1 on are all three records at once, and each key still has its own
    // first byte beside it.
    EXPECT_EQ(file.read_as<Text<6>>(1).view(), "yAzBxC");
}

}  // namespace
}  // namespace torvanek
