/*
 * Sends print jobs through SystemPorts into folders and shell commands. A setting names a folder,
 * or a command if it starts with a bar; begin_job opens the job, write fills it, and deliver
 * either gives it its numbered name or runs the command. Tests cover the numbering, also between
 * threads, the permissions, jobs that are abandoned or tried again, and the text of the faults.
 */
#include "platform/printing/system_ports.h"

#include <sys/stat.h>

#include <set>
#include <thread>

#include <gmock/gmock.h>

#include "tests/support/temporary_folder.h"

namespace torvanek {
namespace {

using testing::HasSubstr;

class PortsOfACompany : public testing::Test {
protected:
    // The setting is stored under "lpt1" and used for "LPT1", so case does not matter in a port's
    // name. The SystemPorts object is a temporary that ends with its statement; the job has to
    // work without it.
    std::unique_ptr<PrintJob> job(const std::string& setting, std::string_view bytes,
                                  const char* port = "LPT1") {
        auto job = SystemPorts(company.path(), {{"lpt1", setting}}).begin_job(port, here);
        job->write(bytes, here);
        return job;
    }

    const Caller here = Caller::current();
    TemporaryFolder company;
};

TEST_F(PortsOfACompany, AFolderNumbersTheJobsOfEachPortAfterTheHighest) {
    EXPECT_EQ(job("", "one")->deliver(here), "printed/LPT1-000001.prn");
    company.write("printed/LPT1-000041.prn", "");
    // The next number follows the highest one, so 1 and 41 give 42 and the gap between them is not
    // filled.
    EXPECT_EQ(job("", "two")->deliver(here), "printed/LPT1-000042.prn");
    // COM1 has no setting of its own here, so its job goes to "printed" and not to forms/new, with
    // its own count.
    EXPECT_EQ(job("forms/new", "three", "COM1")->deliver(here), "printed/COM1-000001.prn");
    EXPECT_EQ(job("forms/new", "four")->deliver(here), "forms/new/LPT1-000001.prn");
    EXPECT_EQ(company.read("printed/LPT1-000042.prn"), "two");
}

TEST_F(PortsOfACompany, TheJobsOfAPortAreSharedAsTheCompanyFolderIsWhateverTheUsersMask) {
    namespace fs = std::filesystem;
    const auto permissions_of = [&](const char* name) {
        return static_cast<int>(fs::status(company.path() / name).permissions() &
                                (fs::perms::all | fs::perms::set_gid));
    };
    // This mask would strip all rights of group and others from new files. Both jobs must still
    // get them from the company folder, and the old mask is put back before the checks.
    const mode_t own_mask = umask(077);
    chmod(company.path().c_str(), 02775);
    EXPECT_EQ(job("", "one")->deliver(here), "printed/LPT1-000001.prn");
    EXPECT_EQ(job("forms/new", "two")->deliver(here), "forms/new/LPT1-000001.prn");
    umask(own_mask);
    for (const char* folder : {"printed", "forms", "forms/new"})
        EXPECT_EQ(permissions_of(folder), 02775) << folder;
    for (const char* file : {"printed/LPT1-000001.prn", "forms/new/LPT1-000001.prn"})
        EXPECT_EQ(permissions_of(file), 0664) << file;
}

TEST_F(PortsOfACompany, AnAbandonedJobLeavesNothing) {
    // The returned job is destroyed at once without deliver. The folder must exist but be empty,
    // and the command must not have run, or "received" would be there.
    job("", "half");
    job("|cat >received", "half");
    EXPECT_TRUE(is_empty(company.path() / "printed"));
    EXPECT_FALSE(company.has("received"));
}

TEST_F(PortsOfACompany, StationsNeverShareANumber) {
    constexpr int stations = 4;
    constexpr int jobs_each = 10;
    {
        // A jthread joins when it is destroyed, so the end of this block waits for all stations
        // before the files are counted.
        std::vector<std::jthread> threads;
        for (int station = 0; station < stations; ++station) {
            threads.emplace_back([this, station] {
                for (int i = 0; i < jobs_each; ++i)
                    job("", std::to_string(station * jobs_each + i))->deliver(here);
            });
        }
    }
    std::set<std::string> texts;
    for (const auto& entry : std::filesystem::directory_iterator(company.path() / "printed")) {
        // The texts run from 0 to 39 without repeats. A number given out twice would lose a file
        // and leave fewer than 40.
        EXPECT_TRUE(texts.insert(company.read("printed/" + entry.path().filename().string())).second);
    }
    EXPECT_EQ(std::ssize(texts), stations * jobs_each);
}

TEST_F(PortsOfACompany, ACommandThatIsTriedAgainReadsTheWholeJobAndWritesNothingToTheScreen) {
    // More than a Linux pipe holds by default, so the job cannot be written to the command in one
    // go before it starts reading.
    const std::string bytes(300'000, 'x');
    // The last command decides the status: without the file "ready" the first delivery fails,
    // although cat has already read all the bytes. The second must give it the job again from the
    // beginning.
    const auto printing = job("| cat >received; echo noise; echo noise >&2; test -e ready", bytes);
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    EXPECT_THROW(printing->deliver(here), Fault);
    company.write("ready", "");
    EXPECT_NO_THROW(printing->deliver(here));
    EXPECT_EQ(testing::internal::GetCapturedStderr() + testing::internal::GetCapturedStdout(), "");
    EXPECT_TRUE(company.read("received") == bytes);
}

TEST_F(PortsOfACompany, APortThatCannotTakeAJobIsNotReadyAndSaysWhyInAFewWords) {
    company.write("file", "");
    // Just the first line of the error output becomes the reason, with the exit status behind it.
    // A command ended by a signal counts as 128 plus its number, so KILL, which is 9, gives 137.
    const std::tuple<const char*, const char*> cases[] = {
        {"file/folder", "Not a directory"},
        {"|echo No paper >&2; echo more; exit 3", "No paper (exit status 3)"},
        {"|kill -KILL $$", "exit status 137"},
        {"|cat >/dev/full", "cat: write error: No space left on device (exit status 1)"},
    };
    for (auto [setting, reason] : cases) {
        try {
            job(setting, "text")->deliver(here);
            ADD_FAILURE() << setting << " succeeded";
        } catch (const PrinterNotReady& fault) {
            EXPECT_EQ(fault.code, ErrorCode::printer_not_ready);
            EXPECT_EQ(fault.reason, reason);
            EXPECT_THAT(fault.what(), HasSubstr(") is not ready: " + fault.reason + "."));
        }
    }
}

TEST_F(PortsOfACompany, ABadSettingIsADeviceFault) {
    for (auto [port, setting, sentence] : {std::tuple{"LPT1", "|", "Printer port LPT1 has no command."},
                                           {"../LPT1", "", "There is no printer port \"../LPT1\"."}}) {
        try {
            // Not delivered: such a setting or port name must fault before the job gets that far.
            job(setting, "text", port);
            ADD_FAILURE() << setting << " took a job";
        } catch (const Fault& fault) {
            EXPECT_EQ(fault.code, ErrorCode::device_fault);
            EXPECT_STREQ(fault.what(), sentence);
        }
    }
}

}  // namespace
}  // namespace torvanek
