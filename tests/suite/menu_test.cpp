/*
 * Plays keys against the menus, the master program and the report viewer, with small stubs in
 * place of programs that a menu starts. A test puts its stub into programs under a code before it
 * calls work, which plays a script of screen texts and keys; the stub's Handover decides what runs
 * next. Programs and menu pass values to each other through the shared block, so several tests
 * look there as well as at the screen.
 */
#include "library/printing/printer_setup.h"
#include "platform/files/update.h"
#include "records/parameters/system_parameters.h"
#include "suite/programs/menu_entries.h"
#include "tests/support/sample_station.h"

namespace torvanek::suite {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct ModuleMenu : SampleTest {
    /// Every program only notes how it was started, and leaves the shared block as order entry might.
    ModuleMenu() {
        for (const MenuEntry& entry : startable_programs()) {
            programs[entry.code] = [this](Station&) -> Handover {
                started.push_back(station.running.code + " " + shared.run_mode + " " +
                                  shared.calling_program);
                // The stub that ran before left 5 in each record field and the confirmation set,
                // so zeros here show that the menu clears them between starts.
                EXPECT_EQ(shared.order_record + shared.customer_record + shared.job_record, 0);
                EXPECT_FALSE(shared.confirmation_request);
                shared.order_record = shared.customer_record = shared.job_record = 5;
                shared.confirmation_request = true;
                shared.set_calling_program(station.running.code);
                return module_menu;
            };
        }
    }

    std::vector<std::string> started;
};

TEST_F(ModuleMenu, StartsEachProgramInItsModeAndComesBackToItsPage) {
    // Keys 2, 1, 3, 4, 5, 8, 9 and i start the first eight entries expected below; 6 and 7 open
    // the two submenus, whose digits start the other thirteen. A caller of MENU right after a stub
    // that named itself shows that the menu sets the caller anew.
    work({{main_menu, "2134589i6"},
          {"Special Pricing Menu", "12345"},
          {"Special Pricing Menu", "{esc}"},
          {main_menu, "7"},
          {"Invoicing Reports Menu", "12345678"},
          {"Invoicing Reports Menu", "9"},
          exit_from_menu});
    EXPECT_THAT(started, testing::ElementsAreArray(
                             {"OEHD CN MENU", "OEHD IV MENU", "OESL IV MENU", "OEPB IV MENU", "OEDC IV MENU",
                              "OEFM IV MENU", "OEMN 1 MENU",  "OEMN IV MENU", "OECT IV MENU", "OEIT IV MENU",
                              "OEAJ IV MENU", "OEQR IV MENU", "OEKR IV MENU", "OEOS IV MENU", "OEOS IV OESH",
                              "OEBK IV MENU", "OEBK IV OEMG", "OEBG IV MENU", "OERT IV MENU", "OERF IV MENU",
                              "OEDU IV MENU"}));
}

TEST_F(ModuleMenu, TheCommandLineStartsAProgramInPlaceOfTheMenu) {
    work({exit_from_menu}, {"--start", "OEHD", "--set", "run_mode=CN", "--set", "calling_program=JBLN"});
    // OEMG starts OEBK with OEMG as its caller, and the way back leads to the reports page, so 9
    // comes before the exit.
    work({{"Invoicing Reports Menu", "9"}, exit_from_menu}, {"--start", "OEMG"});
    EXPECT_THAT(started, ElementsAre("OEHD CN JBLN", "OEBK IV OEMG"));
}

TEST_F(ModuleMenu, RefusedRightsLeadToTheMenuWithAFreshSharedBlock) {
    programs["OEMN"] = [](Station& at) -> Handover {
        return SPIVPASS(at, "OEMN") ? module_menu : master_program;
    };
    // Between the two refusals the date is moved on to April 1, 1996. That March 15 is back after
    // the second one shows that the shared block kept nothing of the change.
    work({{"not authorized", " "},
          {"March 15, 1996", "d{pgdn}\r"},
          {"April 1, 1996", "p{f4}\r"},
          {"al branch", "i"},
          {"not authorized", " "},
          {"March 15, 1996", "0"}},
         {"--start", "OEMN", "--set", "user_level=2"});
    EXPECT_EQ(shared.current_division_name, "Kingston warehouse");
    EXPECT_EQ(shared.division_tax1_rate, 8);
}

TEST_F(ModuleMenu, EscapeAsksBeforeItExits) {
    work({{main_menu, "{esc}"},
          {"Do you wish to exit", "n"},
          {main_menu, "{esc}"},
          {"Do you wish to exit", "y"}});
}

TEST_F(ModuleMenu, AProgramOfAnotherModuleSaysThatItIsNotInstalled) {
    const std::pair<std::string, std::string> cases[] = {
        {"LDAC", "The special accounts are incomplete."},
        {"RCTR", "The accounts receivable program RCTR is not installed."},
        {"JBPT", "The job costing program JBPT is not installed."},
    };
    for (const auto& [code, message] : cases) {
        programs["OEHD"] = [&](Station&) { return Handover(code); };
        work({{main_menu, "1"}, {message, " "}, exit_from_menu});
    }
    desk.write("TORCPROG.RND", "list");
    work({{"(C)ustom programs.", "c"}, {"The custom programs are not installed.", " "}, exit_from_menu});
}

TEST_F(ModuleMenu, SaysWhereTheLastPrintJobWent) {
    programs["OESL"] = [](Station& at) -> Handover {
        at.printer.line("Picking slip");
        return module_menu;
    };
    work({{"F2 Look up", "3"}, {"Last print job: ", "0"}});
    EXPECT_THAT(row(6), HasSubstr(station.printer.last_delivery()));
}

TEST_F(ModuleMenu, AStationAtTheMenuHasNoFileOpen) {
    programs["OEHD"] = [](Station& at) -> Handover {
        const ARCUSTS arcusts(at);
        return module_menu;
    };
    // A step's function runs once its text is on the screen and before its keys are typed, so the
    // second station asks for sole use of ARCUSTS while the first waits at the menu.
    const auto rebuild_elsewhere = [&] {
        TestStation other(folder.path());
        const Update update(other.station.files, {sole_use(ARCUSTS(other.station))});
    };
    work({{main_menu, "1"}, {main_menu, "0", rebuild_elsewhere}});
}

TEST_F(ModuleMenu, DecliningToWaitInTheMasterProgramEndsTheStation) {
    TestStation other(folder.path());
    create_data_files(other.station, {"SYSPARAM"});
    // Holding SYSPARAM makes the station under test ask whether to wait. The file exists but has
    // no content, so the folder still counts as having no data files.
    const Update update(other.station.files, {SYSPARAM(other.station)});
    work({{"Do you wish to wait?", "n"}});
    EXPECT_FALSE(has_data_files(folder.path()));
}

struct ReportViewer : SampleTest {
    /// Has the first report of the menu print this to the screen.
    void report_prints(const std::string& text) {
        // The text is copied into the stub, which runs only after this function has returned.
        programs["OEOS"] = [text](Station& at) -> Handover {
            at.printer.use_file(screen_report_path(at));
            at.printer.print(text);
            at.shared.print_to_screen = true;
            at.shared.form_length = 32000;
            at.shared.set_calling_program("OEOS");
            return {"SCRP"};
        };
    }

    const Script back_out{{"Invoicing Reports Menu", "9"}, exit_from_menu};
};

TEST_F(ReportViewer, ScrollsWithinTheReportAndReturnsToItsMenu) {
    std::string report;
    for (int line = 1; line <= 50; ++line)
        report += "L" + two_digits(line) + blanks(126) + "R" + two_digits(line) + "\r\n";
    report_prints(report + "\x1A\r\n");

    work(Script{{"Lines 1-23 of 50", "{up}{left}{down}"},
                {"L24", "{pgdn}{pgdn}{down}", [&] { EXPECT_EQ(row(1), "L02"); }},
                {"Lines 28-50 of 50", "{right}{right}{right}"},
                {"column 53", "{pgup}", [&] { EXPECT_EQ(row(23), blanks(77) + "R50"); }},
                {"Lines 5-27", "{home}"},
                {"L01", "{end}"},
                {"L50", "{esc}"}} +
             back_out,
         {"--start", "OEOS"});
    EXPECT_FALSE(shared.print_to_screen);
    EXPECT_EQ(shared.form_length, 66);
}

TEST_F(ReportViewer, ShowsBackspacesAsPaperWould) {
    // The first backspace has nothing to go back over. Nine more return from column 9 to 0, and
    // the six blanks then pass over the word without wiping it, so 12 lands in columns 6 and 7.
    report_prints("\bTotal    \b\b\b\b\b\b\b\b\b      12\r\n");
    work(Script{{"Total 12", "{esc}"}} + back_out, {"--start", "OEOS"});
}

TEST_F(ReportViewer, SaysSoWhenThereIsNoReport) {
    report_prints("\x1A\r\n");
    work(Script{{"There is no report to show.", " "}} + back_out, {"--start", "OEOS"});
}

}  // namespace
}  // namespace torvanek::suite
