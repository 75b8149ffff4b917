/*
 * Plays scripted keys against the ready line and the printer set-up behind it, then checks the
 * shared settings, the captured ports, the shell and the files on disk. A script step names a text
 * to wait for, the keys to type and perhaps a check of the screen. Tests often print a short page
 * after the dialogue, because some choices show their effect only when a report is printed. The
 * later tests run as program OEDU, which has printers, ports and report files of its own.
 */
#include "library/printing/printer_setup.h"

#include <sys/stat.h>
#include <unistd.h>

#include "library/printing/print_job.h"
#include "library/screen/messages.h"
#include "library/screen/screen_text.h"
#include "platform/text.h"
#include "tests/support/test_station.h"

namespace torvanek {
namespace {

const Step confirm = {"Press <space> to continue.", " "};

/// From the ready line to the entry of the printer menu with that letter.
Script choose(const std::string& letter) {
    return {{"Press <space>", "{f9}"}, {"P R I N T E R S", letter}};
}

struct PrinterSetup : StationTest {
    PrinterSetup() { clear_screen(station); }

    void ready(const Script& script, const ReadyLine& line = {}) {
        play(script, [&] { SPREADY(station, line); });
    }

    void print_a_page() {
        // With 65 lines counted on a form of 66, SPTOF has one line left to fill. That gives the
        // single empty line after Report in the bytes expected at a port.
        PageCount count = {.line = 65};
        station.printer.line("Report");
        SPTOF(station, count);
        SPSPOOL(station);
    }
};

TEST_F(PrinterSetup, TheReadyLineNamesThePrinterAndLeadsToItsPort) {
    shared.printer_type = -2;
    shared.printer_port = "COM2";
    const auto check = [&] {
        EXPECT_EQ(row(23), blanks(13) + "Ready HP Laser 4 Printer. Press <space> to continue.");
    };
    ready({{"", "x{f9}\r", check}}, {.access = SetupAccess::none});
    print_a_page();
    shared.printer_port = "";
    // The ready line takes over row 23 and leaves it blank, so this text must be gone at the end.
    // A frame's bottom line in that row is put back instead, as the test of saved settings shows.
    station.screen.print({23, 30}, "Sorting");
    ready({confirm});
    print_a_page();

    EXPECT_EQ(row(23), "");
    EXPECT_EQ(shared.printer_type, -2);
    EXPECT_EQ(ports.jobs,
              (std::vector<CapturedPorts::Job>{{"COM2", "Report\r\n\r\n"}, {"LPT1", "Report\r\n\r\n"}}));
}

TEST_F(PrinterSetup, EscapeLeavesForTheMenuExceptFromPointOfSale) {
    // DONE comes back only if SPREADY returns. MENU therefore shows that escape left the program
    // from inside SPREADY, before the return statement was reached.
    const Program program = [](Station& station) -> Handover {
        SPREADY(station);
        return {"DONE"};
    };
    // Cancelling drops the minus sign but keeps the printer number: -6 goes in and 6 comes out.
    shared.printer_type = -6;
    EXPECT_EQ(run("OEOS", program, {{"Ready", "{esc}"}}), "MENU");
    EXPECT_EQ(row(23), blanks(21) + "Printing cancelled. Please wait ...");
    EXPECT_EQ(shared.printer_type, 6);

    // The caller alone does not decide. With PTSL as caller, escape in OEDC gives control back to
    // the program, while in OEDU it still leads to the menu.
    shared.set_calling_program("PTSL");
    EXPECT_EQ(run("OEDC", program, {{"Ready", "{esc}"}}), "DONE");
    EXPECT_EQ(run("OEDU", program, {{"Ready", "{esc}"}}), "MENU");
}

TEST_F(PrinterSetup, SavedSettingsHoldAndTheScreenIsPutBack) {
    for (int number : {14, 17, 24, 25}) station.screen.print({number, 1}, repeated('x', 80));
    station.screen.print({23, 1}, repeated(shared.box_horizontal, 79));
    const auto before = cells();
    shared.printer_type = -6;
    // A length of 2 is refused, which shows in the same question being put again; tab and enter
    // then bring the default of 60. Enter at the question about saving counts as yes, since the
    // settings hold afterwards.
    ready(choose("b") + Script{{"Condensed print allows 132 characters per line.", "y"},
                               {"Default length is 60 lines per page.", "\t2\r"},
                               {"Default length", "\t\r"},
                               {"Change default port to which reports are sent.", "y"},
                               {"Printer Ports", "b"},
                               {"Test printer settings and controls.", "\r"},
                               {"Save above settings (y/n)?", "\r"},
                               {"Ready HP Laser 4 Printer.", " "}});
    EXPECT_EQ(shared.printer_type, -2);
    EXPECT_EQ(shared.printer_port, "LPT2");
    EXPECT_EQ(shared.printer_condensed_off, "\x1B&k0S");
    EXPECT_EQ(shared.form_length, 60);
    EXPECT_EQ(shared.port_settings.form_length, 60);
    EXPECT_TRUE(shared.condensed_reports);
    EXPECT_EQ(cells(), before);
}

TEST_F(PrinterSetup, SettingsThatAreNotSavedChangeNothing) {
    // The first step types 44 as the length and jumps to the last question. From there, up leads
    // back to the port question, where y and c choose another port, and home returns to the first.
    // Answering n at the end has to drop all of this, so the length stays 66.
    ready(choose("d") + Script{{"Condensed print", "y\t44{end}"},
                               {"Test printer", "{up}yc{home}"},
                               {"Condensed print", "{esc}"},
                               {"Save above", "n"},
                               {"Ready Word Processing Printer.", " "}});
    EXPECT_EQ(shared.printer_port, "LPT1");
    EXPECT_EQ(shared.printer_condensed_on, "");
    EXPECT_EQ(shared.form_length, 66);
    EXPECT_FALSE(shared.condensed_reports);
}

TEST_F(PrinterSetup, SomeEntriesAreNotForEveryCaller) {
    ready(choose("o") + Script{{"ASCII file transfer not supported. Press <space> to continue.", "\r p"},
                               {"Set up in initialization. Press <space> to continue.", " "},
                               {"No change", "q"},
                               {"W o r d", "{esc}y "}});
    EXPECT_EQ(shared.printer_type, 6);

    // With a title string set, the same p is accepted as type 99 and the string is left as it was.
    // Access at_once opens the menu without a ready line, hence no choose() here.
    shared.printer_title_on = "own";
    ready({{"Return to previous menu", "p"}, {"U s e r", "{esc}y"}}, {.access = SetupAccess::at_once});
    EXPECT_EQ(shared.printer_type, 99);
    EXPECT_EQ(shared.printer_title_on, "own");

    ready({{"", "pqg{esc}"}}, {.access = SetupAccess::at_once, .saves_unasked = true});
    EXPECT_EQ(terminal.bells, 2);
    EXPECT_EQ(shared.printer_type, 7);
}

TEST_F(PrinterSetup, TheScreenIsAChoiceForOneReport) {
    for (int type : {-4, -99}) {
        shared.printer_type = type;
        shared.printer_condensed_on = "\x0F";
        // Longer than the new report, so that old bytes left behind in the file would show.
        desk.write("SCREEN.REP", "An older and longer report");
        ready(choose("o"));
        print_a_page();
        EXPECT_EQ(desk.read("SCREEN.REP"), "Report\r\n\x1A\r\n");
        EXPECT_EQ(shared.printer_type, type);
        EXPECT_EQ(shared.printer_condensed_on, "");
        EXPECT_EQ(shared.form_length, 32000);

        ready({confirm});
        print_a_page();
        EXPECT_FALSE(shared.print_to_screen);
        EXPECT_EQ(shared.printer_condensed_on, "\x0F");
        EXPECT_EQ(ports.jobs.back().bytes, "Report\r\n\r\n");
    }
}

TEST_F(PrinterSetup, ASpoolBatchFileIsRunWhenThereIsOneAndItsFailureIsTold) {
    desk.write("NETWORK2.BAT", "exit 1");
    shell.exit_status = 1;
    // Letter e picks LOCAL1, which has no batch file here, so nothing is run for it. After the
    // notice, up goes back from the printer test to the port question, and h picks NETWORK2.
    ready(choose("q") + Script{{"", "\r\rye"},
                               {"Will execute network spool command in LOCAL1.BAT.", " {up}yh"},
                               {"Will execute network spool command in NETWORK2.BAT.", " "},
                               {"The spool command in NETWORK2.BAT failed.", " "},
                               {"Test printer", "yy "}});
    EXPECT_EQ(shell.ran, std::vector<std::string>{"NETWORK2.BAT"});
    EXPECT_THAT(ports.printed(), testing::HasSubstr("All reports will be sent to port 'NETWORK2'."));
    // The network choice is named on the test page but not stored in printer_port, which still
    // reads LPT1 after saving.
    EXPECT_EQ(shared.printer_port, "LPT1");
}

TEST_F(PrinterSetup, ASpoolBatchFileThatOthersCanChangeIsNotRunAndHoldsThePortsUntilItCanBe) {
    desk.write("NETWORK1.BAT", "lp -d office");
    shell.changeable = {"NETWORK1.BAT"};
    const std::string not_ready = "Printer is not ready. <space> retries, <esc> gives up.";
    // The refusal is met when the port is chosen and again when the test page is printed, because
    // the page has to wait for the batch file. Space tries once more and is refused again; escape
    // gives up the page, yet the settings can still be saved.
    ready(choose("q") +
          Script{{"", "\r\ryg"},
                 {"Will execute network spool command in NETWORK1.BAT.", " "},
                 {"owner's that only its owner can write. Press <space> to continue.", " ",
                  [&] {
                      EXPECT_EQ(row(24),
                                "NETWORK1.BAT is not run: it must be a plain file of yours, "
                                "root's or the folder");
                  }},
                 {"Test printer", "y"},
                 {not_ready, " ", [&] { EXPECT_EQ(trim_left(row(24)), "NETWORK1.BAT not run."); }},
                 {not_ready, "{esc}"},
                 {"Save above settings", "y "}});
    EXPECT_TRUE(shell.ran.empty());
    EXPECT_TRUE(ports.jobs.empty());

    // Once the file may be run, the next print runs it first and then sends its page. The test
    // page given up earlier is not sent as well, so there is one job.
    shell.changeable.clear();
    print_a_page();
    EXPECT_EQ(shell.ran, std::vector<std::string>{"NETWORK1.BAT"});
    ASSERT_EQ(ports.jobs.size(), 1u);
    EXPECT_THAT(ports.printed(), testing::StartsWith("Report\r\n"));
}

TEST_F(PrinterSetup, AShellBatchFileThatOthersCanChangeIsNotRunAndTheClerkIsToldWhatMustBeTrue) {
    desk.write("TORSHELL.BAT", "ls");
    shell.changeable = {"TORSHELL.BAT"};
    play({{"TORSHELL.BAT is not run: it must be a plain file of yours, root's or the folder", " "}},
         [&] { SPSHELL(station); });
    shell.as_root = true;
    play({{"TORSHELL.BAT is not run: it must be a plain file of root's that only its owner", " "}},
         [&] { SPSHELL(station); });
    EXPECT_TRUE(shell.ran.empty());
}

/// The test page around its parts that depend on the printer.
std::string test_page(const std::string& heading_on, const std::string& title, const std::string& heading_off,
                      const std::vector<std::string>& samples, const std::vector<std::string>& settings) {
    // The heading fills the wide row exactly: 12 characters for the company, 112 blanks and 8 for
    // the page number make 132, the length of the dashes below.
    std::string page = heading_on + "Test Company" + blanks(112) + "Page   1\r\n96.03.15" + title +
                       "\r\n\r\n" + repeated('-', 132) + "\r\n\r\n" + heading_off;
    for (const std::string& sample : samples) page += blanks(29) + sample + "\r\n\r\n";
    page += "\r\n";
    for (const std::string& line : settings) page += blanks(29) + line + "\r\n";
    // Twenty-four line ends come before this loop: 5 in the heading, 7 samples of 2, 1 for the gap
    // and 4 settings. The loop adds 42 to complete the form of 66, so another number of samples or
    // settings needs another start.
    for (int line = 24; line < 66; ++line) page += "\r\n";
    return page;
}

TEST_F(PrinterSetup, TheTestPageOfAPrinterWithControlStrings) {
    ready(choose("d") + Script{{"", "y\rnyy "}});
    ASSERT_EQ(ports.jobs.size(), 1u);
    EXPECT_EQ(ports.printed(),
              test_page("\17", blanks(42) + "\16Printer Settings\24", "\22",
                        {"Normal.", "\17Condensed.\22", "\16Expanded.\24", "\17\16Condensed-Expanded.\24\22",
                         "\33GDouble Strike.\33H", "\33M12 Characters Per Inch.\33P", "Normal again."},
                        {"You have chosen 'Epson compatible Printer' printer.",
                         "Wide reports will be printed in condensed mode.", "Length of page is 66 lines.",
                         "All reports will be sent to local port."}));
}

TEST_F(PrinterSetup, TheTestPageOfAPrinterWithout) {
    ready(choose("q") + Script{{"", "n\rnyy "}});
    EXPECT_EQ(ports.printed(),
              test_page("", blanks(43) + "P r i n t e r   S e t t i n g s", "",
                        {"Normal.", "Condensed.", "Expanded.", "Condensed-Expanded.", "Double Strike.",
                         "12 Characters Per Inch.", "Normal again."},
                        {"You have chosen 'Word Processing Printer' printer.",
                         "Wide reports will not be printed in condensed mode.", "Length of page is 66 lines.",
                         "All reports will be sent to local port."}));
}

struct DutyRebatesSetup : PrinterSetup {
    DutyRebatesSetup() {
        station.running.code = "OEDU";
        shared.printer_type = -6;
        shared.printer_port = "LPT2";
    }
};

TEST_F(DutyRebatesSetup, HasItsOwnPrintersAndPortsAndAsksWhetherTheChoiceIsRight) {
    desk.write("NETWORK3.BAT", "true");
    // Answering n to Roland returns to the menu, where b picks Mannesmann. Port letters differ
    // from the general set-up: g is NETWORK3 here and NETWORK1 there. The batch file runs without
    // a notice to acknowledge.
    ready(choose("i") + Script{{"You have chosen Roland Printer. Is this correct (y/n)?", "nb"},
                               {"You have chosen Mannesmann Printer.", "y"},
                               {"printed in condensed (y/n)?", "\r\ry"},
                               {"Network 4", "gny"},
                               {"Ready Mannesmann Printer.", " "}});
    EXPECT_EQ(shared.printer_type, -2);
    EXPECT_EQ(shared.printer_condensed_on, "[6w");
    EXPECT_EQ(shared.printer_port, "LPT2");
    EXPECT_EQ(shell.ran, std::vector<std::string>{"NETWORK3.BAT"});
}

TEST_F(DutyRebatesSetup, AsksForANameUntilAReportFileIsOpen) {
    create_directory(folder.path() / "out");
    folder.write("kept", "Figures");
    folder.write("out/Duty.txt", "Last month's longer report");
    // A bare enter gives no name, so the question returns, with an empty line in REPORT.RND by
    // then. Declining to delete a file and naming a missing folder lead back to it too.
    // Backslashes separate folders: out\Duty.txt is out/Duty.txt on disk.
    ready(choose("oy") + Script{{"File name (e.g. D:\\123\\INCOME91.WK1):", "\r"},
                                {"File name", "kept\r", [&] { EXPECT_EQ(desk.read("REPORT.RND"), "\r\n"); }},
                                {"File 'kept' exists, delete it (y/n)?", "n\tno\\where\r"},
                                {"File 'no\\where' cannot be created.", " \tout\\Duty.txt\r"},
                                {"exists", "y"},
                                {"Reset to 'Word Processing Printer' when finished. Press <space>", " "}});
    print_a_page();
    EXPECT_EQ(folder.read("kept"), "Figures");
    EXPECT_EQ(folder.read("out/Duty.txt"), "Report\r\n\x1A\r\n");
    EXPECT_EQ(desk.read("REPORT.RND"), "out\\Duty.txt\r\n");
    EXPECT_EQ(shared.printer_port, "LPT2");
    EXPECT_TRUE(ports.jobs.empty());
}

TEST_F(DutyRebatesSetup, ALinkOrAPipeIsAskedAboutAndReplacedWhileWhatItLedToStays) {
    namespace fs = std::filesystem;
    const TemporaryFolder elsewhere;
    elsewhere.write("secret", "Secret");
    // This link leads to a file that does not exist. A check that follows links would find nothing
    // there, and opening the name for writing would create created.txt in the other folder.
    fs::create_symlink(elsewhere.path() / "created.txt", folder.path() / "monthly.txt");
    fs::create_symlink(elsewhere.path() / "secret", folder.path() / "secret.txt");
    // Opening a pipe for writing normally waits for a reader, so a set-up that simply opened this
    // name could hang.
    ASSERT_EQ(mkfifo((folder.path() / "pipe.txt").c_str(), 0600), 0);
    ready(choose("oy") + Script{{"File name", "monthly.txt\r"},
                                {"File 'monthly.txt' exists, delete it", "n\tpipe.txt\r"},
                                {"File 'pipe.txt' exists, delete it", "n\tsecret.txt\r"},
                                {"File 'secret.txt' exists, delete it", "y"},
                                {"Reset to", " "}});
    print_a_page();
    EXPECT_TRUE(fs::is_symlink(folder.path() / "monthly.txt"));
    EXPECT_TRUE(fs::is_fifo(folder.path() / "pipe.txt"));
    EXPECT_FALSE(elsewhere.has("created.txt"));
    EXPECT_FALSE(fs::is_symlink(folder.path() / "secret.txt"));
    EXPECT_EQ(folder.read("secret.txt"), "Report\r\n\x1A\r\n");
    EXPECT_EQ(elsewhere.read("secret"), "Secret");
}

TEST_F(DutyRebatesSetup, TheReportAndItsNameAreSharedAsTheirFoldersAreWhateverTheUsersMask) {
    namespace fs = std::filesystem;
    // Giving a file to another user takes root's rights, so owner and group are tested only when
    // running as root.
    const bool can_give_away = geteuid() == 0;
    const gid_t clerks = 4321;
    for (const TemporaryFolder* place : {&folder, &desk}) {
        if (can_give_away) {
            ASSERT_EQ(chown(place->path().c_str(), -1, clerks), 0);
        }
        // The leading 2 makes new files take the folder's group. The folder's 775 without the
        // execute bits is the 0664 expected of the files below.
        ASSERT_EQ(chmod(place->path().c_str(), 02775), 0);
    }
    // The clerk before left a name that only that clerk could write.
    desk.write("REPORT.RND", "theirs.txt\r\n");
    ASSERT_EQ(chmod((desk.path() / "REPORT.RND").c_str(), 0600), 0);
    if (can_give_away) {
        ASSERT_EQ(chown((desk.path() / "REPORT.RND").c_str(), clerks, clerks), 0);
    }

    // This mask would turn 0664 into 0600 for a file created the plain way. It applies to the
    // whole process, so it is put back before the checks.
    const mode_t own_mask = umask(077);
    ready(choose("oy") + Script{{"File name", "duty.txt\r"}, {"Reset to", " "}});
    print_a_page();
    umask(own_mask);
    for (const fs::path& file : {desk.path() / "REPORT.RND", folder.path() / "duty.txt"}) {
        struct stat status = {};
        ASSERT_EQ(stat(file.c_str(), &status), 0);
        EXPECT_EQ(status.st_mode & 07777, 0664u) << file;
        if (can_give_away) {
            EXPECT_EQ(status.st_gid, clerks) << file;
        }
    }
    EXPECT_EQ(desk.read("REPORT.RND"), "duty.txt\r\n");
    // A single entry means that no temporary file stays behind next to REPORT.RND.
    EXPECT_EQ(std::distance(fs::directory_iterator(desk.path()), fs::directory_iterator()), 1);
}

TEST_F(DutyRebatesSetup, TheSameNameServesOneListingAfterAnother) {
    ready(choose("oy") + Script{{"File name", "duty.txt\r"}, {"Reset to", " "}});
    print_a_page();
    ready(choose("oy") +
          Script{{"File name", "\r"}, {"File 'duty.txt' exists, delete it", "y"}, {"Reset to", " "}});
    print_a_page();
    EXPECT_EQ(folder.read("duty.txt"), "Report\r\n\x1A\r\n");
}

TEST_F(DutyRebatesSetup, NeverWritesAFileThatTheSystemReadsOrRunsNorOneInUse) {
    const TemporaryFolder elsewhere;
    const std::vector<std::string> kept = {"IVTOP.RND",
                                           "IVTOP.NEW",
                                           "UPDATES.LOG",
                                           "COMPANY.ID",
                                           "company.ini",
                                           "tables/ARCUSTS.csv",
                                           "printed/LPT1-000001.prn"};
    const std::vector<std::string> kept_elsewhere = {"IVTOP.RND", "company.ini"};
    const auto write_all = [](const TemporaryFolder& company, const std::vector<std::string>& names) {
        for (const std::string& name : names) {
            std::filesystem::create_directories((company.path() / name).parent_path());
            company.write(name, "Books");
        }
    };
    write_all(folder, kept);
    write_all(elsewhere, kept_elsewhere);
    // The name orders.txt gives nothing away, but it leads to a data file of the first company, so
    // the target counts as well as the name.
    std::filesystem::create_symlink(folder.path() / "IVTOP.RND", elsewhere.path() / "orders.txt");
    // Holds listing.txt open as another station would, and has to live until the script has been
    // played.
    Files other_station(elsewhere.path(), disk, clock, station.trap);
    other_station.open("listing.txt", 10);
    const std::string away = "../" + elsewhere.path().filename().string() + "/";
    const std::string in_use = away + "listing.txt";

    Script script = choose("oy");
    for (const std::string& name : std::vector<std::string>{
             "IVTOP.RND", "ivtop.rnd", "MS120000.RND", "IVTOP.NEW", "UPDATES.LOG", "COMPANY.ID",
             "company.ini", "COMPANY.INI", "tables\\ARCUSTS.csv", "tables\\INVENTOR.csv",
             "printed\\LPT1-000001.prn", "LPT2-000007.prn", "LOCAL1.BAT", "network4.bat", "TORSHELL.BAT",
             away + "IVTOP.RND", away + "company.ini", away + "LOCAL1.BAT", away + "orders.txt"}) {
        // Tab drops the name that the question still offers from the attempt before.
        script.push_back({"File name", "\t" + name + "\r"});
        script.push_back({"File '" + name + "' is one of the company's files.", " "});
    }
    script.push_back({"File name", "\t" + in_use + "\r"});
    script.push_back({"File '" + in_use + "' is open at a station.", " "});
    // A name of that shape is a printed job only when it is a port's.
    ready(script + Script{{"File name", "\tSALES-1996.prn\r"}, {"Reset to", " "}});
    print_a_page();

    for (const std::string& name : kept) EXPECT_EQ(folder.read(name), "Books") << name;
    for (const std::string& name : kept_elsewhere) EXPECT_EQ(elsewhere.read(name), "Books") << name;
    // No files of exactly these names existed, yet they were refused by name, and asking must not
    // have created them.
    for (const char* name : {"ivtop.rnd", "MS120000.RND", "COMPANY.INI", "tables/INVENTOR.csv",
                             "LPT2-000007.prn", "LOCAL1.BAT", "network4.bat", "TORSHELL.BAT"}) {
        EXPECT_FALSE(folder.has(name)) << name;
    }
    EXPECT_EQ(folder.read("SALES-1996.prn"), "Report\r\n\x1A\r\n");
}

}  // namespace
}  // namespace torvanek
