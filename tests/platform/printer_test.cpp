/*
 * Prints through a Printer and looks at what reaches the captured ports or a report file. Text
 * gathers into a job, which deliver completes and reset drops; a fault on the way goes to the
 * trap, which either returns for another attempt or throws to end it. The later tests turn to
 * report files: how they are made anew, which errors they give, and what becomes of links, pipes
 * and other users' files under the same name.
 */
#include "platform/printing/printer.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include "tests/support/captured_ports.h"
#include "tests/support/clerks.h"
#include "tests/support/lay_out.h"
#include "tests/support/temporary_folder.h"

namespace torvanek {
namespace {

using Jobs = std::vector<CapturedPorts::Job>;

class Printing : public testing::Test {
protected:
    // Long enough that the printer passes part of it on before deliver is called, so that a write
    // can fail in the middle of a job.
    const std::string long_text = std::string(200'000, 'x');
    TemporaryFolder folder;
    CapturedPorts ports;
    // Returning asks for another attempt, so two failures in a row are overcome and a third
    // reaches the caller.
    Trap three_attempts = [](const Fault& fault, int attempt) {
        if (attempt == 3) throw fault;
    };
    Printer printer{ports, three_attempts};
};

TEST_F(Printing, TheHeadFollowsCharactersBackspacesAndLineEnds) {
    printer.control("\033E");
    // Three characters take the head from column 3 to 6, and the two backspaces bring it back to
    // 4.
    printer.print(3, "A B\b\b");
    EXPECT_EQ(printer.column(), 4);
    printer.print(4, "-");
    // The head is already at column 5, past column 2, so a line end comes first. A column below 1,
    // as in the next call, counts as column 1.
    printer.print(2, "past");
    printer.print(-5, "first");
    printer.line();
    printer.deliver();
    EXPECT_EQ(ports.printed(), "\033E  A B\b\b-\r\n past\r\nfirst\r\n");
    EXPECT_EQ(lay_out(ports.printed()), (std::vector<std::string>{"\033E  A-B", " past", "first"}));
}

TEST_F(Printing, OnlyDeliveredOutputReachesItsOwnPort) {
    // Nothing has been printed yet, and the list at the end shows that this makes no empty job.
    printer.deliver();
    printer.print("one");
    // Choosing the port already in use does not split the job, so "one" and " job" arrive
    // together.
    printer.use_port("LPT1");
    printer.print(" job");
    printer.use_port("COM2");
    printer.print("two");
    printer.deliver();
    printer.print(long_text);
    // Drops the long text although part of it has been passed on, puts the head back at column 1
    // and returns from COM2 to LPT1, as the last job shows.
    printer.reset();
    printer.print(2, "three");
    printer.deliver();
    EXPECT_EQ(ports.jobs, (Jobs{{"LPT1", "one job"}, {"COM2", "two"}, {"LPT1", " three"}}));
}

TEST_F(Printing, RetriesDoubleNothing) {
    ports.failing_writes = 2;
    // Writing and delivering each fail twice and succeed at the third attempt. A retry that sent
    // its bytes again after a partial success would show up as doubled text.
    ports.failing_deliveries = 2;
    printer.print(long_text);
    EXPECT_EQ(ports.failing_writes, 0) << "a long job is passed on as it grows";
    printer.line();
    printer.deliver();
    EXPECT_TRUE(ports.printed() == long_text + "\r\n");

    ports.failing_deliveries = CapturedPorts::always;
    printer.line();
    EXPECT_THROW(printer.deliver(), Fault);
}

TEST_F(Printing, AJobThatIsGivenUpIsDroppedWholeAndTheNextIsNot) {
    // Throwing GiveUpJob abandons the job at the first fault instead of trying again.
    Trap giving_up = [](const Fault&, int) { throw GiveUpJob{}; };
    Printer printer{ports, giving_up};
    ports.failing_writes = 1;
    printer.print(long_text);
    EXPECT_TRUE(printer.given_up());
    // The rest of a job that was given up is swallowed. The deliver that follows returns false and
    // ends that state, so that the next job starts afresh.
    printer.line("the rest");
    EXPECT_FALSE(printer.deliver());

    ports.failing_deliveries = 1;
    printer.line("given up at its delivery");
    EXPECT_FALSE(printer.deliver());
    EXPECT_EQ(printer.column(), 1);

    printer.line("next");
    EXPECT_FALSE(printer.given_up());
    EXPECT_TRUE(printer.deliver());
    EXPECT_EQ(ports.jobs, (Jobs{{"LPT1", "next\r\n"}}));
}

TEST_F(Printing, AReportFileIsMadeAnewAndKeepsItsDeliveredJobs) {
    // The old text is longer than the first job, so a file that was overwritten without being
    // emptied would keep its tail.
    folder.write("SCREEN.REP", "an earlier and longer report");
    printer.use_file(folder.path() / "SCREEN.REP");
    for (const char* job : {"one", "two"}) {
        printer.line(job);
        printer.deliver();
    }
    printer.print(long_text);
    // Part of the long text may be in the file by now; reset has to take the file back to the end
    // of the last delivered job.
    printer.reset();
    EXPECT_EQ(folder.read("SCREEN.REP"), "one\r\ntwo\r\n");
    EXPECT_EQ(ports.jobs, Jobs{});
}

TEST_F(Printing, AReportFileThatCannotBeWrittenIsAFault) {
    // Some faults may come when the file is opened and others when the bytes are written, so all
    // three calls stand inside the try.
    const auto error_of = [&](const std::filesystem::path& file) -> std::optional<ErrorCode> {
        try {
            printer.use_file(file);
            printer.line();
            printer.deliver();
        } catch (const Fault& fault) {
            return fault.code;
        }
        return std::nullopt;
    };
    EXPECT_EQ(error_of(folder.path() / "missing" / "REPORT"), ErrorCode::path_not_found);
    EXPECT_EQ(error_of(folder.path()), ErrorCode::other_failure);
    // On Linux this device accepts being opened and fails each write for lack of space.
    EXPECT_EQ(error_of("/dev/full"), ErrorCode::disk_full);
}

TEST_F(Printing, AReportFileTakesThePlaceOfALinkOrASecondNameAndLeavesWhatItLedTo) {
    namespace fs = std::filesystem;
    // Changing the owner of a file needs root. Without it the parts about clerks are left out and
    // the rest still runs.
    const bool as_clerks = Clerks::can_act();
    if (as_clerks) Clerks::share(folder.path());
    const TemporaryFolder elsewhere;
    elsewhere.write("secret", "Secret");
    folder.write("tables/ARCUSTS.csv", "Books");
    // What clerk b planted in the shared folder.
    fs::create_symlink(elsewhere.path() / "created.txt", folder.path() / "monthly.txt");
    fs::create_symlink(elsewhere.path() / "secret", folder.path() / "secret.txt");
    fs::create_hard_link(folder.path() / "tables/ARCUSTS.csv", folder.path() / "customers.txt");
    fs::create_directory_symlink(elsewhere.path(), folder.path() / "out");
    // Whoever made a pipe would get the report, and a report cannot be written to one.
    ASSERT_EQ(mkfifo((folder.path() / "pipe.txt").c_str(), 0644), 0);
    for (const char* name : {"monthly.txt", "secret.txt", "customers.txt", "pipe.txt"}) {
        if (as_clerks) Clerks::give(folder.path() / name, Clerks::b);
        printer.use_file(folder.path() / name);
        printer.line("Report");
        printer.deliver();
        printer.close_file();
        struct stat status = {};
        // lstat looks at the name itself and does not follow a link. A regular file with a link
        // count of 1 shows that the link, the second name or the pipe is really gone from this
        // name.
        ASSERT_EQ(lstat((folder.path() / name).c_str(), &status), 0) << name;
        EXPECT_TRUE(S_ISREG(status.st_mode) && status.st_nlink == 1) << name;
        EXPECT_EQ(folder.read(name), "Report\r\n") << name;
        if (as_clerks) {
            EXPECT_EQ(status.st_gid, Clerks::group) << name;
            EXPECT_EQ(status.st_mode & 07777, 0664u) << name;
        }
    }
    EXPECT_FALSE(elsewhere.has("created.txt"));
    EXPECT_EQ(elsewhere.read("secret"), "Secret");
    EXPECT_EQ(folder.read("tables/ARCUSTS.csv"), "Books");

    // A file is shared as the folder where it is really made, not as the one that its name is in.
    printer.use_file(folder.path() / "out" / "duty.txt");
    printer.close_file();
    struct stat status = {};
    ASSERT_EQ(stat((elsewhere.path() / "duty.txt").c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 077, 0u);
    // A folder that another clerk linked elsewhere leads no report there.
    if (as_clerks) {
        fs::create_directory_symlink(elsewhere.path(), folder.path() / "theirs");
        Clerks::give(folder.path() / "theirs", Clerks::b);
        EXPECT_THROW(printer.use_file(folder.path() / "theirs" / "planted.txt"), Fault);
        EXPECT_FALSE(elsewhere.has("planted.txt"));
    }

    // A report that a station is writing is never replaced.
    printer.use_file(folder.path() / "monthly.txt");
    // The first printer still has monthly.txt open, so a second one must be refused and the first
    // must be able to go on writing.
    Printer other_station{ports, three_attempts};
    try {
        other_station.use_file(folder.path() / "monthly.txt");
        ADD_FAILURE() << "a report in hand was replaced";
    } catch (const Fault& fault) {
        EXPECT_EQ(fault.code, ErrorCode::in_use);
    }
    printer.line("Still mine");
    printer.deliver();
    EXPECT_EQ(folder.read("monthly.txt"), "Still mine\r\n");
    printer.close_file();

    if (!as_clerks) GTEST_SKIP() << "Only root can act as the clerks of a shared folder here.";
    // Each clerk's own report, made anew by the next.
    for (const uid_t clerk : {Clerks::a, Clerks::b}) {
        // Clerk b finds the file that clerk a made. That it then belongs to b shows that it was
        // replaced and not just rewritten.
        EXPECT_TRUE(Clerks::as(clerk, [&] {
            Printer own{ports, three_attempts};
            own.use_file(folder.path() / "own.txt");
            own.line("Mine");
            return own.deliver();
        }));
        ASSERT_EQ(stat((folder.path() / "own.txt").c_str(), &status), 0);
        EXPECT_EQ(status.st_uid, clerk);
        EXPECT_EQ(status.st_gid, Clerks::group);
        EXPECT_EQ(folder.read("own.txt"), "Mine\r\n");
    }
}

}  // namespace
}  // namespace torvanek
