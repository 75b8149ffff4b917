/*
 * Checks what programs rely on while they run: the rights of the user, which files stay open when
 * one program hands over to the next, and how faults are retried or put to the user. For locks, a
 * small program writes one record while a second station holds its file, and a test clock measures
 * the waiting. The retry tests call with_retries directly with an action that fails a chosen
 * number of times.
 */
#include "library/common/paths.h"
#include "library/error_trap.h"
#include "platform/files/update.h"
#include "tests/support/test_station.h"

namespace torvanek {
namespace {

using Programs = StationTest;

Handover change_a_file(Station& station) {
    const RecordFile file = open_or_create_data_file(station, "IVTOP", 4);
    Update update(station.files, {file});
    file.write_as(1, Text<4>("done"));
    update.commit();
    return {"MENU"};
}

TEST_F(Programs, RightsFollowTheUserLevel) {
    struct Case {
        const char *level, *program;
        bool allowed;
    };
    // Level 9 may run OEFM, while 2 is enough for OEDC but not for OEPS. An empty level gives no
    // rights, and 98 is refused and not taken for a 9 with something after it.
    for (const Case& each : {Case{"9", "OEFM", true},
                             {"7", "OEMN", false},
                             {"2", "OEDC", true},
                             {"2", "OEPS", false},
                             {"", "OEHD", false},
                             {"98", "OEHD", false}}) {
        shared.user_level = each.level;
        const Script script =
            each.allowed ? Script{} : Script{{"User is not authorized to use this routine.", " "}};
        EXPECT_EQ(play(script, [&] { return SPIVPASS(station, each.program); }), each.allowed);
    }
    shared.user_level = "9";
    EXPECT_FALSE(SPIVPASS(station, "OEXX"));
}

TEST_F(Programs, AHandOverClosesTheFilesButTheOrderFiles) {
    const auto touch = [](std::string_view name) {
        return [name = std::string(name)](Station& at) -> Handover {
            open_or_create_data_file(at, name, 4).length();
            return {"OELN"};
        };
    };
    for (const char* name : {"ARCUSTS", "INVENTOR", "GLACCTS", "IVTOP", "IVBODY"})
        EXPECT_EQ(run("OEHD", touch(name), {}), "OELN");

    // Sole use is granted only if no other station has the file open, so success here shows that
    // the hand-over closed it. An in_use fault shows that it is still open.
    const auto replaceable = [&](std::string_view name) {
        TestDisk other_disk;
        TestClock other_clock;
        Files other(folder.path(), other_disk, other_clock, {});
        try {
            const Update update(other, {sole_use(other.open(name, 4))});
            return true;
        } catch (const Fault& fault) {
            EXPECT_EQ(fault.code, ErrorCode::in_use);
            return false;
        }
    };
    EXPECT_TRUE(replaceable("ARCUSTS.RND"));
    EXPECT_TRUE(replaceable("INVENTOR.RND"));
    EXPECT_TRUE(replaceable("GLACCTS.RND"));
    EXPECT_FALSE(replaceable("IVTOP.RND"));
    EXPECT_FALSE(replaceable("IVBODY.RND"));
}

struct FileInUse : StationTest {
    FileInUse() {
        held.emplace(other.station.files,
                     std::vector<Lock>{open_or_create_data_file(other.station, "IVTOP", 4)});
    }

    TestStation other{folder.path()};
    // Declared after the other station so that it is destroyed first, while the files it locks
    // still exist. Resetting it without a commit releases the lock.
    std::optional<Update> held;
};

TEST_F(FileInUse, ALockReleasedInTimeNeedsNoQuestion) {
    const double start = clock.seconds;
    clock.while_asleep = [&] {
        // Released after 15 seconds, within the wait of 20, so the empty script is right: no
        // question may appear.
        if (clock.seconds > start + 15) held.reset();
    };
    EXPECT_EQ(run("OEHD", change_a_file, {}), "MENU");
    EXPECT_EQ(folder.read("IVTOP.RND"), "done");
    EXPECT_EQ(shared.lock_wait_seconds, 20);
}

TEST_F(FileInUse, TheUserIsAskedAfterEachFullWaitAcrossMidnightToo) {
    // The first wait begins 10 seconds before midnight and ends after it. Each wait must last from
    // 20 to 23 seconds, which is 21.5 give or take 1.5, before the question is put.
    clock.seconds = seconds_per_day - 10;
    double start = clock.seconds;
    const auto waited_in_full = [&] {
        EXPECT_NEAR(clock.seconds - start, 21.5, 1.5);
        start = clock.seconds;
    };
    const Script script = {{"     File is in use in program OEHD line", "x 1y", waited_in_full},
                           {". Do you wish to wait? ", "n", waited_in_full}};
    EXPECT_EQ(run("OEHD", change_a_file, script), "TORVANEK");
    EXPECT_EQ(terminal.bells, 2);
    EXPECT_EQ(row(25), "");
    EXPECT_EQ(folder.read("IVTOP.RND"), "");

    EXPECT_EQ(run("OEPB", change_a_file, {{"Do you wish to wait (Y/N)? ", "Y", [&] { held.reset(); }}}),
              "MENU");
}

TEST_F(Programs, TheTrapRetriesOnlyWhatMayPass) {
    int attempts = 0;
    const auto failing = [&](ErrorCode code, int times) {
        attempts = 0;
        with_retries(station.trap, [&] {
            if (++attempts <= times) throw Fault(code, "");
        });
    };
    // Three failures are survived because the fourth attempt succeeds; a fourth failure is thrown
    // on. A full disk is not retried at all, so one attempt is counted.
    failing(ErrorCode::device_fault, 3);
    EXPECT_THROW(failing(ErrorCode::device_fault, 4), Fault);
    EXPECT_THROW(failing(ErrorCode::disk_full, 1), Fault);
    EXPECT_EQ(attempts, 1);

    Fault missing(ErrorCode::file_not_found, "");
    missing.line = 1200;
    EXPECT_EQ(error_report(missing), "Error code   53 occured at line  1200.");
}

TEST_F(Programs, APrinterThatIsNotReadyIsTriedAgainOnlyWhenTheUserSaysSo) {
    int attempts = 0;
    const auto printing = [&](const std::string& reason) {
        attempts = 0;
        with_retries(station.trap, [&] {
            if (++attempts < 3) throw PrinterNotReady("LPT1 (|lp)", reason, Caller::current());
        });
    };
    station.screen.print({24, 1}, "Printing customer 120");
    station.screen.print({25, 1}, "Press <esc> to halt printing.");
    const std::string says = "            Printer is not ready. <space> retries, <esc> gives up.";
    const auto reason_reads = [&](const std::string& shown) {
        return [&, shown] { EXPECT_EQ(trim_left(row(24)), shown); };
    };
    // Two failures mean two questions, and the third attempt succeeds. Space and enter both retry,
    // and the rows covered by the question come back afterwards.
    play({{says, "x ", reason_reads("No paper.")}, {says, "\r"}}, [&] { printing("No paper"); });
    EXPECT_EQ(attempts, 3);
    EXPECT_EQ(row(24), "Printing customer 120");
    EXPECT_EQ(row(25), "Press <esc> to halt printing.");

    // The reason has a row of its own; one longer than the row keeps how the command ended.
    const std::string long_words =
        "lp: the printer of the office on the second floor is switched off, or its cable";
    // Whole words are dropped from the end until the row is long enough. Up to "cable" the text is
    // 79 characters, and its full stop would make 80, so "cable" goes too. With an exit status, 61
    // characters of words and 17 of ending make 78. A single word of 90 cannot be shortened this
    // way, so only the status is shown.
    for (auto [reason, shown] :
         {std::pair<std::string, std::string>{"printer is switched off", "printer is switched off."},
          {"/bin/sh: 1: lpx: not found (exit status 127)", "/bin/sh: 1: lpx: not found (exit status 127)."},
          {long_words + " is loose",
           "lp: the printer of the office on the second floor is switched off, or its."},
          {long_words + " (exit status 3)",
           "lp: the printer of the office on the second floor is switched (exit status 3)."},
          {std::string(90, 'x') + " (exit status 137)", "exit status 137."}}) {
        // The script is loaded without play(), because printing is expected to throw;
        // expect_finished() later confirms that the questions were used up.
        terminal.play({{"Printer is not ready.", "{esc}", reason_reads(shown)}});
        EXPECT_THROW(printing(reason), GiveUpJob) << reason;
    }
    terminal.expect_finished(station.screen);
    EXPECT_EQ(attempts, 1);
    EXPECT_EQ(row(25), "Press <esc> to halt printing.");

    station.running.code = "OEPB";
    play({{"Printer not ready. <space>", " ", reason_reads("No paper.")}, {"Printer not ready.", " "}},
         [&] { printing("No paper"); });
}

}  // namespace
}  // namespace torvanek
