/*
 * Starts a company from a settings file, tables and command line options, and checks the settings
 * that result or the reason for a refusal. The fixture's texts hold the company's files in memory,
 * so a test edits company.ini or a table there and then calls startup or work. Refusals are
 * BadInput exceptions, which refusal_of turns into text to match. Two further tests write to the
 * real folder, where the files already present decide what is read or made.
 */
#include <sstream>

#include "suite/bad_input.h"
#include "suite/command_line.h"
#include "tests/support/sample_station.h"

namespace torvanek::suite {
namespace {

using testing::EndsWith;
using testing::HasSubstr;

struct Starting : SampleTest {
    // Returns the word accepted when nothing was thrown, so that a refusal that fails to come
    // shows up as a mismatch. Exceptions other than BadInput pass through and fail the test.
    template <class Attempt>
    static std::string refusal_of(Attempt attempt) {
        try {
            attempt();
        } catch (const BadInput& bad) {
            return bad.what();
        }
        return "accepted";
    }
};

TEST_F(Starting, SettingsComeFromDefaultsThenTheFileThenTheCommandLine) {
    // The file starts with a byte order mark and mixes line ends. A # followed by a blank starts a
    // comment, while the one in #4 belongs to the name.
    texts.files["company.ini"] =
        "\xEF\xBB\xBF# Our books\r\n\r\ncompany_name = Café #4 # the shop\r\n\tfirst_period=9507\n"
        "user_level = 2\nlpt2 = |lp -d é\nform_length = 60\n";
    const Settings settings =
        startup({"--set", "user_level=5", "--set", "printer_type=4", "--set", "accounting_date=960820"})
            .settings;

    // The name is converted to code page 437, but the lpt2 command below stays in UTF-8 as it was
    // written.
    EXPECT_EQ(settings.company_name, "Caf\x82 #4");
    EXPECT_EQ(settings.lpt2, "|lp -d é");
    EXPECT_EQ(settings.user_level, "5");
    EXPECT_EQ(settings.single_location, "Y");
    // Counted from July 1995 as period 1, June 1996 is 12 and August 1996 is 14. The count runs on
    // into the second fiscal year, and the first one is called 96 after the year in which it ends.
    EXPECT_EQ(settings.current_period, 14);
    EXPECT_EQ(settings.fiscal_years[0].year_code, "96");
    EXPECT_EQ(settings.port_settings.form_length, 60);
    EXPECT_EQ(settings.printer_condensed_on, "\x0F");
}

TEST_F(Starting, APrinterOfTheCompanysOwnKeepsTheControlStringsOfTheSettings) {
    // Control strings are written as character codes and quoted text: 27, then (s16H, then 15
    // become one string of 7 bytes. Type 16 is stored as 99, and the condensed_off string, which
    // is not given here, stays empty.
    texts.files["company.ini"] += "\nprinter_type = 16\nprinter_condensed_on = 27 \"(s16H\" 15\n";
    const Settings settings = startup({"--set", "printer_10cpi=\"\" 18"}).settings;
    EXPECT_EQ(settings.printer_type, 99);
    EXPECT_EQ(settings.printer_condensed_on, "\x1B(s16H\x0F");
    EXPECT_EQ(settings.printer_10cpi, "\x12");
    EXPECT_EQ(settings.printer_condensed_off, "");
}

TEST_F(Starting, ACompanyNeedsNoSettings) {
    texts.files.erase("company.ini");
    work({exit_from_menu});
    EXPECT_EQ(shared.accounting_date, "960101");
    EXPECT_EQ(shared.current_period, 1);
    EXPECT_EQ(shared.current_division + shared.current_profit_center, "0101");
}

TEST_F(Starting, BadOptionsAreRefusedWithTheReason) {
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"--fast"}, "--fast: there is no such option"},
        {{"--start"}, "--start: a program's code must follow"},
        {{""}, "the name of the company folder is empty"},
        {{"one", "two"}, "two: only one company folder"},
        {{"--set", "colour=red"}, "--set colour=red: there is no setting 'colour'"},
        {{"--set", "user_level"}, "name = value"},
        {{"--set", "country_code=F"}, "country_code must be C, U or B, not 'F'"},
        {{"--set", "form_length=100"}, "from 3 to 99"},
        {{"--set", "form_length=6x"}, "from 3 to 99"},
        {{"--set", "exchange_rate=nan"}, "must be a number"},
        {{"--set", "printer_type=15"}, "from 1 to 14, or 16"},
        {{"--set", "printer_title_on=27 \"(s"}, "printer_title_on must be character codes"},
        {{"--set", "printer_title_off=256"}, "printer_title_off must be character codes"},
        {{"--set", "first_period=9613"}, "YYMM"},
        {{"--set", "accounting_date=970229"}, "YYMMDD"},
        {{"--set", "accounting_date=951231"}, "outside the three fiscal years"},
        {{"--set", "first_period=9201"}, "company.ini:8: accounting_date 960315 is outside"},
        {{"--set", "current_division=09"}, "no division '09'"},
        {{"--start", "oeln"}, "--start OELN: this program needs an order"},
        {{"--start", "OEDC", "--set", "calling_program=OEPS"}, "needs an order"},
        {{"--start", "EXIT"}, "no menu starts such a program"},
    };
    for (const auto& [options, reason] : cases) {
        EXPECT_THAT(refusal_of([&] { startup(options); }), HasSubstr(reason));
    }
}

TEST(Usage, EveryNameStandsApartFromItsMeaning) {
    std::istringstream text(usage());
    for (std::string line; std::getline(text, line);) {
        // Only lines indented by two blanks are checked. A word in capitals may come after the
        // name, and then at least two blanks must follow.
        if (!line.starts_with("  ")) continue;
        EXPECT_THAT(line.substr(2), testing::ContainsRegex("^[^ ]+( [A-Z=]+)?  ")) << line;
    }
}

TEST_F(Starting, ATableThatDoesNotFitIsRefusedWithItsFileAndLine) {
    const std::string customers = "customer_code,bill_to_code,currency\n";
    const std::array<std::string, 3> cases[] = {
        {"ARCUST", "", ": no data file is built from a table of this name"},
        {"ARTERM", "description,days", ":1: this table has no column 'days'"},
        {"ARTERM", "net_days,net_days", ":1: net_days is named twice"},
        {"ARTERM", "description,net_days\n\nNet 30", ":3: the row has 1 cells for 2 columns"},
        {"ARTERM", "description\n\"Net 30", ":2: a quote is not closed"},
        {"ARTERM", "description\nNet 30 days EOM", ":2: description must be 0 to 12 characters"},
        {"ARTERM", "description\n€ 30", ":2: description must be 0 to 12 characters of code page 437"},
        {"ARTERM", "net_days\n40000", ":2: net_days must be a whole number from 0 to 32767"},
        {"ARCUSTS", "name\nNobody", ":2: customer_code must be a code"},
        {"ARCUSTS", customers + "A,,C\nA,,C", ":3: customer 'A' is listed twice"},
        {"ARCUSTS", customers + "A,B,C", ":2: customer 'B' is not in its table"},
        {"ARCUSTS", customers + "A,B,C\nB,C,C\nC,,C", ":2: its bill-to is itself billed to another"},
        {"ARCUSTS", "customer_code,currency,terms_number\nA,C,5", ":2: ARTERM has no row"},
        {"ARCUSTS.control", "next_order_number\n1\n2", ":3: too many rows; there is room for 1"},
        {"INSERIAL", "item_code,serial_number\nKEEL,1", ":2: item 'KEEL' is not in its table"},
        {"GLSPACCT.control", "receivables\n9999", ":2: account '9999' is not in its table"},
        {"ARCUSTS", "customer_code,currency,salesrep_code\nA,C,7XX",
         ":2: sales rep '7XX' is not in its table"},
        {"INVENTOR", "item_code,product_line\nKEEL,SAI", ":2: product line 'SAI' is not in its table"},
        {"INVENTOR", "item_code,substitute_item\nKEEL,RUDDER", ":2: item 'RUDDER' is not in its table"},
        {"INVENTOR", "item_code,location\nKEEL,01\nMAST,", ":3: its location is not 01, the single_location"},
        {"INVENTOR", "item_code,location\nKEEL,02", ":2: its location is not 01, the single_location"},
        {"IVSPITEM", "division,item_code\n><,KEEL", ":2: item 'KEEL' is not in its table"},
        {"JCMASTER", "job_code,customer_code\nJ1,NOBODY", ":2: customer 'NOBODY' is not in its table"},
        {"IVSPCUST",
         "owner_code,ship_to_code,division,profit_center,product_line_pattern,from_item,to_item\n"
         "ANCHOR,NOBODY,><,><,???,A,B",
         ":2: customer 'NOBODY' is not in its table"},
    };
    for (const auto& [name, table, reason] : cases) {
        // The sample tables are taken afresh, or the table of the case before would still be in
        // place and could be refused too.
        texts = sample_texts(folder.path());
        texts.files["tables/" + name + ".csv"] = table;
        EXPECT_THAT(refusal_of([&] { startup(); }), HasSubstr("tables/" + name + ".csv" + reason));
    }
}

TEST_F(Starting, OneStartTellsEveryBadRowOfEveryTable) {
    texts.files["tables/ARTERM.csv"] =
        "description,net_days,days\nNet 30,30,1\nNet 30 days EOM,40000,1\nNet 10\n";
    texts.files["tables/ARCUSTS.csv"] =
        "customer_code,currency,salesrep_code,bill_to_code\nA,C,7XX,\nB,F,2DK,NOBODY\nA,C,,\n";
    // With only ENG left as a product line, the unchanged INVENTOR table is refused for its HDW.
    texts.files["tables/INPRLINE.csv"] = "product_line\nENG\n";
    const std::string place = (folder.path() / "tables").string() + "/";
    const std::vector<std::string> lines = {
        "ARTERM.csv:1: this table has no column 'days'",
        "ARTERM.csv:3: description must be 0 to 12 characters of code page 437, not 'Net 30 days EOM'",
        "ARTERM.csv:3: net_days must be a whole number from 0 to 32767, not '40000'",
        "ARTERM.csv:4: the row has 1 cells for 3 columns",
        "ARCUSTS.csv:3: currency must be C, U or B, not 'F'",
        "ARCUSTS.csv:4: customer 'A' is listed twice",
        "ARCUSTS.csv:2: sales rep '7XX' is not in its table",
        "ARCUSTS.csv:3: customer 'NOBODY' is not in its table",
    };
    const std::string refusal = refusal_of([&] { startup(); });
    for (const std::string& line : lines) EXPECT_THAT(refusal, HasSubstr(place + line + "\n")) << refusal;
    EXPECT_THAT(refusal, HasSubstr("INVENTOR.csv:2: product line 'HDW' is not in its table"));
}

TEST_F(Starting, TablesAreReadOnlyWhileTheFolderHasNoDataFile) {
    const auto read = [&] { return read_company_texts(folder.path()); };
    // An empty .RND does not count as a data file, a table with nothing but its heading does count
    // as a table, and once the .RND has content the tables are left out.
    folder.write("ARCUSTS.RND", "");
    EXPECT_THAT(refusal_of(read), EndsWith("neither data files nor tables/*.csv"));

    folder.write("tables/ARTERM.csv", "description");
    EXPECT_TRUE(read().has_tables());

    folder.write("ARCUSTS.RND", "books");
    EXPECT_FALSE(read().has_tables());
}

TEST_F(Starting, TheSampleFolderIsMadeOnce) {
    create_folder(sample_texts(folder.path() / "share/sample"));
    // The edit makes the file differ from the sample, so a second call that wrote it again would
    // show.
    folder.write("share/sample/company.ini", "user_level = 3");
    create_folder(sample_texts(folder.path() / "share/sample"));

    EXPECT_EQ(folder.read("share/sample/company.ini"), "user_level = 3");
    EXPECT_EQ(folder.read("share/sample/tables/ARTERM.csv"), texts.files["tables/ARTERM.csv"]);
    // The share folder must hold sample alone, with nothing left beside it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path() / "share"), {}), 1);
}

}  // namespace
}  // namespace torvanek::suite
