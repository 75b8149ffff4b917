/*
 * Checks page feeds, titles and the end of a print job by comparing the bytes sent to the printer.
 * Printing is held until the job is spooled, so the helper clears earlier jobs, spools and returns
 * the new output.
 */
#include "library/printing/print_job.h"

#include "platform/text.h"
#include "tests/support/test_station.h"

namespace torvanek {
namespace {

struct PrintJobs : StationTest {
    std::string job() {
        ports.jobs.clear();
        SPSPOOL(station);
        return ports.printed();
    }
};

TEST_F(PrintJobs, TopOfFormCountsThePageAndFeedsWhatIsLeftOfIt) {
    const std::pair<int, std::size_t> cases[] = {{0, 0}, {24, 42}, {65, 1}, {66, 0}, {70, 0}};
    for (const auto& [line, fed] : cases) {
        PageCount count = {.page = 4, .line = line};
        SPTOF(station, count);
        EXPECT_EQ(job().size(), 2 * fed) << line;
        EXPECT_EQ(count.page, 5);
        EXPECT_EQ(count.line, 0);
    }
    PageCount count = {.line = 40};
    SPTOF(station, count, 42);
    EXPECT_EQ(job(), "\r\n\r\n");
}

TEST_F(PrintJobs, ATitleIsCentredPlainSpacedOrEmphasised) {
    shared.printer_title_on = "<";
    shared.printer_title_off = ">";
    SPTITLE(station, "Sales", 80, false);
    // (80 - 5) / 2 gives 37 blanks.
    EXPECT_EQ(job(), blanks(37) + "Sales\r\n");
    SPTITLE(station, "Sales", 132, false);
    // The 61 blanks fit a title of ten columns, twice its five letters.
    EXPECT_EQ(job(), blanks(61) + "<Sales>\r\n");
    SPTITLE(station, "Sales", 132, true);
    EXPECT_EQ(job(), blanks(61) + "S a l e s\r\n");
}

TEST_F(PrintJobs, OnlyTheLaserJetIIEjectsItsLastPage) {
    shared.printer_type = -5;
    EXPECT_EQ(job(), "\x1B&l0H");
    station.running.code = "OEDU";
    EXPECT_EQ(job(), "");
    // Another program code makes sure that the empty job comes from the printer type.
    station.running.code = "OEOS";
    shared.printer_type = 2;
    EXPECT_EQ(job(), "");
}

}  // namespace
}  // namespace torvanek
