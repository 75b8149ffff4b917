/*
 * Runs two price report programs against a small set of books and checks the printed pages line by
 * line. The fixtures build on each other: the base adds items, and the ones derived from it turn a
 * string of keys into a script for their program. That script goes through print, which runs the
 * program, lays the printer output out as lines and returns the body under the first heading; the
 * full pages stay behind for checks of headings and page ends. The last test stands apart and
 * compares the sort of report keys with an older sort.
 */
#include <random>

#include "library/common/sorting.h"
#include "pricing/reports/item_price_report.h"
#include "pricing/reports/quoted_price_report.h"
#include "pricing/reports/report_parts.h"
#include "tests/pricing/pricing_test.h"
#include "tests/support/lay_out.h"

namespace torvanek::pricing {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

// The body of the first page starts at index 9, and that of the second at 66 + 9 = 75.
constexpr int heading_lines = 9;

/// A printed line of these texts, each at its column.
std::string at(std::initializer_list<std::pair<int, std::string_view>> texts) {
    // With GONE at column 1 and the next text at 51, the line is 4 long and gets 51 - 1 - 4 = 46
    // blanks. Columns must ascend and leave room for the text before them.
    std::string line;
    for (const auto& [column, text] : texts) line += blanks(column - 1 - length_of(line)).append(text);
    return line;
}

struct PricingReports : PricingTest {
    PricingReports() {
        shared.calling_program = "MENU";
        company.change_item("BOLT", [](Item& bolt) { bolt.bin_location = "B-2"; });
        // An item that only the overflow index knows.
        const RecordNumber saw =
            company.add(INVENTOR(station),
                        {.item_code = "SAW", .description = "Saw", .list_price = 30, .bin_location = "A-1"});
        // The code is padded to the 12 characters that an item code takes.
        company.updating({INVOVER(station)}, [&] { INVOVER(station).append({"SAW         ", saw}); });
        company.add_item({.item_code = "WASHER"});
    }

    /// Returns what stands under the first heading, less the empty lines at its end.
    std::vector<std::string> print(std::string_view code, Program program, const Script& script) {
        // Without this, a second report in the same test would be laid out behind the first.
        ports.jobs.clear();
        run(code, program, script);
        lines = lay_out(ports.printed());
        EXPECT_EQ(lines.size() % 66, 0U);
        // Only the first heading is cut, so a body that reaches a second page still contains that
        // page's heading.
        std::vector<std::string> body(lines.begin() + heading_lines, lines.end());
        while (!body.empty() && body.back().empty()) body.pop_back();
        return body;
    }

    Script answers(const std::string& keys) const {
        return {
            {"Please specify", keys}, {"Are the above correct", "Y"}, {"Press <space> to continue.", " "}};
    }

    // The pages of the latest print, headings included; the next print replaces them.
    std::vector<std::string> lines;
};

// The tables are saved out of sorted order, BAKER before ACME and SAW before BOLT, so a report
// that failed to sort would show it.
struct QuotedPrices : PricingReports {
    QuotedPrices() {
        SpecialPrice range = quote("BOLT", 0, 2.5);
        range.to_item = "NUT";
        range.discount_percent = 7.5;
        put_table(owner("BAKER"), {quote("SAW", 12345.6789), range}, {"01", "01"});
        put_table(owner("ACME", "DEPOT"), {quote("BOLT", 8, 100)});
        put_table(owner("ACME"), {quote("GONE", 4.1)});
    }

    std::vector<std::string> report(const std::string& keys) { return print("OEQR", OEQR, answers(keys)); }
};

TEST_F(QuotedPrices, ByItemWithCostsAndMargins) {
    // The margin is the share of the price left after cost: (8.00 - 6.00) / 8.00 is 25.0, and a
    // cost of 0 gives 100.0. The price 12345.6789 is cut to 12345.678, not rounded up, and fills
    // its nine columns, so it touches the quantity 0 before it.
    EXPECT_THAT(report(enter(5)),
                ElementsAre(at({{1, "BOLT         NUT          BAKER      Baker Brothers"},
                                {73, "01       2.5     0.00  7.50%    10.00     6.00"},
                                {130, "yes"}}),
                            at({{1, "BOLT         BOLT         DEPOT      Acme Depot"},
                                {73, "ALL      100     8.00  0.00%    10.00     6.00    25.0"}}),
                            "",
                            at({{1, "GONE         GONE         ACME       Acme Hardware"},
                                {73, "ALL        0     4.10  0.00%"}}),
                            "",
                            at({{1, "SAW          SAW          BAKER      Baker Brothers"},
                                {73, "01         012345.678  0.00%    30.00     0.00   100.0"}})));
    EXPECT_EQ(lines[0], at({{1, "Test Company"}, {125, "Page   1"}}));
    EXPECT_THAT(lines[1], StartsWith("Customer: All customers.  "));
    EXPECT_THAT(lines[2], StartsWith("Product line: All products.  "));
    EXPECT_EQ(lines[6], at({{1, "Starting     Ending       To Code    Name"},
                            {78, "or More    Price    %/$    Price    Price       % Range"}}));
    EXPECT_EQ(shared.calling_program, "OEQR");
}

TEST_F(QuotedPrices, ByBinLocationForAUserWhoSeesNoCosts) {
    shared.user_level = "5";
    // The empty answer repeats BAKER as the last customer, and the tab brings up WASHER as the
    // last product. L sorts by bin, which puts SAW in A-1 ahead of BOLT in B-2.
    EXPECT_THAT(report("BAKER\r\rBOLT\r\t\rL"),
                ElementsAre(at({{1, "A-1      SAW          SAW            Baker Brothers"},
                                {73, "01         012345.678  0.00%    30.00"}}),
                            "",
                            at({{1, "B-2      BOLT         NUT            Baker Brothers"},
                                {73, "01       2.5     0.00  7.50%    10.00"},
                                {130, "yes"}})));
    EXPECT_THAT(lines[1], StartsWith("From Customer BAKER  to BAKER  "));
    EXPECT_THAT(lines[3], StartsWith("To Product WASHER  "));
}

// Bill-tos are sorted, but the rows of one table keep their file order, so SAW stays ahead of
// BOLT. A bill-to repeated from the line above is left blank.
TEST_F(QuotedPrices, ByBillToInFileOrder) {
    EXPECT_THAT(
        report(enter(4) + "B"),
        ElementsAre(at({{1, "ACME    DEPOT     Acme Depot"},
                        {55, "ALL   ???    BOLT         BOLT"},
                        {102, "100         8.00       0.00%"}}),
                    at({{9, "All       Acme Hardware"},
                        {55, "ALL   ???    GONE         GONE"},
                        {104, "0         4.10       0.00%"}}),
                    "",
                    at({{1, "BAKER   All       Baker Brothers"},
                        {55, "01    ???    SAW          SAW"},
                        {104, "0    12345.678       0.00%"}}),
                    at({{55, "01    ???    BOLT         NUT"}, {102, "2.5         0.00       7.50%"}})));
    EXPECT_THAT(lines[1], StartsWith("Customer    : All customers.  "));
}

TEST_F(QuotedPrices, ByShipToForPointOfSale) {
    shared.calling_program = "PTRP";
    EXPECT_THAT(report("ACME\r" + enter(3) + "S"),
                ElementsAre(StartsWith("><><><  ACME      Acme Hardware  "), "",
                            StartsWith("DEPOT             Acme Depot  ")));
    EXPECT_EQ(trim(row(24)), "Returning to point of sale reports menu. Please wait ...");
    EXPECT_EQ(shared.calling_program, "PTRP");
}

TEST_F(QuotedPrices, EachLayoutHasItsPageLength) {
    put_table(owner("CASH"), std::vector(50, quote("NUT", 1)));
    for (const auto& [order, last_line] : {std::pair{"I", 57}, {"B", 56}}) {
        report("CASH\r" + enter(3) + order);
        EXPECT_THAT(lines.at(last_line - 1), HasSubstr("NUT"));
        EXPECT_EQ(lines.at(last_line), "");
        EXPECT_THAT(lines.at(66), HasSubstr("Page   2"));
    }
}

TEST_F(QuotedPrices, EscHaltsThePrinting) {
    // The key arrives while the program is working, not at a prompt, and no price row may be
    // printed before the message.
    const Step halt = {.sees = "Press <esc> to halt printing.", .types = "{esc}", .while_busy = true};
    EXPECT_THAT(print("OEQR", OEQR, answers(enter(5)) + Script{halt}),
                ElementsAre(at({{57, "- Report Printing Cancelled -"}})));
}

// This needs the base fixture, which saves no price tables or breaks.
TEST_F(PricingReports, AnEmptyFileLeadsBackToTheMenu) {
    shared.print_to_screen = true;
    EXPECT_EQ(run("OEQR", OEQR, {{"Quoted customer file is empty.", " "}}), "MENU");
    EXPECT_EQ(run("OEKR", OEKR, {{"Special inventory file is empty.", " "}}), "MENU");
}

struct ItemPrices : PricingReports {
    std::vector<std::string> report(const std::string& keys) { return print("OEKR", OEKR, answers(keys)); }
};

// Compared as text, 10.00 comes before 5.00 because 1 sorts before 5. GONE precedes SAW although
// its table is under 02, so the item decides the order.
TEST_F(ItemPrices, ByItemWithQuantitiesInTextOrder) {
    put_breaks({"01", "SAW"}, {5, 10});
    put_breaks({"02", "GONE"}, {0.5});
    EXPECT_THAT(report(enter(3)), ElementsAre(at({{1, "GONE"}, {51, "Bin Location:"}}), at({{21, "0.50"}}),
                                              at({{19, "100.50"}}), "",
                                              at({{1, "SAW           Saw"}, {51, "Bin Location: A-1"}}),
                                              at({{20, "10.00    5.00"}}), at({{19, "110.00  105.00"}})));
    EXPECT_THAT(lines[2], HasSubstr(letter_spaced("(Sorted by prodruct code)")));
    EXPECT_THAT(lines[5], StartsWith("Product              Qty     Qty"));
    // Quantity columns are eight wide and the first ends at 24, so the fourteenth ends at 24 + 13
    // * 8 = 128.
    EXPECT_EQ(lines[6].size(), 128U);
}

TEST_F(ItemPrices, ByBinLocationFourteenToALine) {
    // Fifteen breaks are one more than a line holds: 11 to 24 fill the first pair of lines, and 25
    // goes to a second pair. WASHER lies past the last product asked for and must not appear.
    put_breaks({"01", "BOLT"}, {11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25});
    put_breaks({"01", "SAW"}, {1});
    put_breaks({"01", "WASHER"}, {1});
    EXPECT_THAT(
        report("BOLT\rSAW\rB"),
        ElementsAre("A-1       Product: SAW           Saw", at({{21, "1.00"}}), at({{19, "101.00"}}), "",
                    StartsWith("B-2       Product: BOLT          "), testing::EndsWith("23.00   24.00"),
                    testing::EndsWith("123.00  124.00"), "", at({{20, "25.00"}}), at({{19, "125.00"}})));
    EXPECT_THAT(lines[2], StartsWith("To Product SAW  "));
}

TEST_F(ItemPrices, APageNeverEndsBetweenQuantitiesAndTheirPrices) {
    // An item takes four lines with its blank one, so C20, the eleventh, starts at index 9 + 10 *
    // 4 = 49. C21 would need 53 to 55 and moves to the next page whole.
    for (int item = 10; item < 22; ++item) put_breaks({"01", "C" + std::to_string(item)}, {1, 2});
    report(enter(3));
    EXPECT_THAT(lines.at(49), StartsWith("C20 "));
    EXPECT_EQ(lines.at(51), at({{19, "101.00  102.00"}}));
    EXPECT_THAT(lines.at(66 + heading_lines), StartsWith("C21 "));
}

TEST(SortKeys, LeaveEqualKeysInTheOrderOfTheSystemsSort) {
    // Few letters make many equal keys; bytes above 127 and 0 test the order of the bytes.
    constexpr std::string_view letters = {"A \x93\0", 4};
    std::mt19937 random(7);
    for (const int width : {5, 11, 16, 18, 32, 40}) {
        std::vector<SortKey> keys;
        for (int record = 2; record < 40 * width; ++record) {
            std::string text;
            for (int at = 0; at < width; ++at) {
                // Three varying places with four letters give at most 64 different texts, while
                // even the smallest round has 198 keys, so ties are certain.
                const bool varies = at == 0 || at == width / 2 || at == width - 1;
                text += letters[varies ? random() % letters.size() : 0];
            }
            keys.push_back({text, record});
        }
        std::vector<SortKey> expected = keys;
        SPIHEAPS(expected, &SortKey::text);
        sort_keys(keys);
        // Record numbers are unique within a round, so they reveal a swap of two keys with equal
        // text.
        for (std::size_t at = 0; at < keys.size(); ++at)
            ASSERT_EQ(keys[at].record, expected[at].record) << width;
    }
}

}  // namespace
}  // namespace torvanek::pricing
