/*
 * Feeds keys with numbered links to SortedKeys and checks the order in which iterating gives them
 * back. Small run sizes, and counts on both sides of 800, bring the work file into play, whose MS
 * name is looked up in the station's folder. The folder is looked at while the keys live and again
 * after they are gone, since the file must not outlast them.
 */
#include "platform/number_text.h"
#include "reports/frame/report_frame.h"
#include "tests/support/test_station.h"

namespace torvanek::reports {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

struct Sorting : StationTest {
    std::vector<std::string> work_files() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
            const std::string name = entry.path().filename();
            if (name.starts_with("MS")) names.push_back(name);
        }
        return names;
    }

    static std::vector<int> links_of(SortedKeys<Integer>& keys) {
        std::vector<int> links;
        for (const auto& [key, link] : keys) links.push_back(link);
        return links;
    }
};

TEST_F(Sorting, EveryKeyComesOnceAndInOrderHoweverTheRunsFall) {
    for (int count : {0, 1, 799, 800, 801, 1600, 2501}) {
        SCOPED_TRACE(count);
        SortedKeys<Integer> keys(station, {.key_width = 6});
        for (int i = 0; i < count; ++i) {
            // 7919 is a prime above every count here, so the remainders are each number below
            // count exactly once, out of order: with 800 keys they begin 0, 719, 638. For a count
            // of 0 the loop body, and with it the remainder, is not reached.
            const int number = i * 7919 % count;
            keys.add(picture("######", number), number);
        }
        EXPECT_EQ(keys.empty(), count == 0);
        EXPECT_EQ(work_files().size(), count < 800 ? 0U : 1U);

        const std::vector<int> links = links_of(keys);
        ASSERT_EQ(std::ssize(links), count);
        for (int i = 0; i < count; ++i) ASSERT_EQ(links[i], i);
    }
}

TEST_F(Sorting, EqualKeysComeFromTheEarlierRunFirstAndNoKeyIsTooHigh) {
    SortedKeys<Integer> keys(station, {.key_width = 2, .run_size = 2});
    int link = 0;
    // Runs of two give (\x90X, B), (B, A) and (B). The three Bs must come out as links 2, 3, 5,
    // and byte 90 hex must sort above the letters, which a comparison of signed chars would get
    // wrong.
    for (const char* key : {"\x90X", "B", "B", "A", "B"}) keys.add(key, ++link);
    EXPECT_THAT(links_of(keys), ElementsAre(4, 2, 3, 5, 1));
}

TEST_F(Sorting, StationsThatSortInTheSameSecondHaveAWorkFileEach) {
    {
        TestStation other(folder.path());
        SortedKeys<Integer> ours(station, {.key_width = 1, .run_size = 1});
        SortedKeys<Integer> theirs(other.station, {.key_width = 1, .run_size = 1});
        ours.add("A", 1);
        theirs.add("B", 2);
        EXPECT_THAT(work_files(), UnorderedElementsAre("MS100000.RND", "MS100001.RND"));
        EXPECT_THAT(links_of(ours), ElementsAre(1));
        EXPECT_THAT(links_of(theirs), ElementsAre(2));
    }
    EXPECT_THAT(work_files(), IsEmpty());
}

TEST_F(Sorting, TheWorkFileGoesWhenPrintingIsCancelled) {
    const Program report = [](Station& at) {
        begin_report(at);
        SortedKeys<Integer> keys(at, {.key_width = 1, .run_size = 1});
        keys.add("A", 1);
        Pages pages(at, {}, [](Pages&) {});
        return end_report(at, "OEOS", ReportOutcome::finished);
    };
    EXPECT_EQ(run("OEOS", report, {{"Ready", "{esc}", [&] { EXPECT_EQ(work_files().size(), 1U); }}}), "MENU");
    EXPECT_THAT(work_files(), IsEmpty());
    EXPECT_GT(shared.printer_type, 0);
}

}  // namespace
}  // namespace torvanek::reports
