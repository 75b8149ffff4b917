#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "library/common/paths.h"
#include "library/program.h"
#include "records/company_files.h"
#include "tests/support/captured_ports.h"
#include "tests/support/scripted_terminal.h"
#include "tests/support/temporary_folder.h"
#include "tests/support/test_clock.h"
#include "tests/support/test_disk.h"

namespace torvanek {

/// Notes what would have been run: a script's name, or "" for the command interpreter.
struct RecordingShell final : Shell {
    ScriptRun run_script(const std::filesystem::path& script, std::string_view greeting) override;
    bool run_interpreter(std::string_view greeting) override {
        return run_script({}, greeting).status.has_value();
    }
    bool runs_as_root() const override { return as_root; }

    std::vector<std::string> ran;
    std::string last_greeting;
    /// What each run ends with; none when it cannot be started.
    std::optional<int> exit_status = 0;
    /// Batch files that others can change, which are not run.
    std::vector<std::string> changeable;
    bool as_root = false;
};

/// A station on test devices. Its books are those of "Test Company" on 15 March 1996 (period 3), with the
/// calendar years 1996 to 1998 open. Make a second one on the same folder for another user.
struct TestStation {
    explicit TestStation(const std::filesystem::path& data_folder);

    /// Runs a program to its hand-over, and returns the code of the next. The script must be used up.
    std::string run(std::string_view code, Program program, const Script& script);

    /// Calls `routine` with the script playing, and returns its result. The script must be used up.
    template <class Routine>
    auto play(const Script& script, Routine routine) {
        terminal.play(script);
        if constexpr (std::is_void_v<decltype(routine())>) {
            routine();
            terminal.expect_finished(station.screen);
        } else {
            auto result = routine();
            terminal.expect_finished(station.screen);
            return result;
        }
    }

    /// A row of the screen, without its trailing blanks.
    std::string row(int number) const;
    std::string text_at(Position at, int length) const;
    std::vector<Cell> cells() const;

    /// The station's working folder and its own.
    TemporaryFolder desk;
    ScriptedTerminal terminal;
    TestDisk disk;
    TestClock clock;
    CapturedPorts ports;
    RecordingShell shell;
    Station station;
    SHAREDBLOCK& shared = station.shared;
};

struct WithFolder {
    TemporaryFolder folder;
};

/// A fixture: one station on an empty data folder.
struct StationTest : testing::Test, WithFolder, TestStation {
    StationTest() : TestStation(folder.path()) {}
};

/// A fixture: one station on a folder that has every file of a company, each of them empty.
struct EmptyBooksTest : StationTest {
    EmptyBooksTest() { create_data_files(station, company_files); }
};

}  // namespace torvanek
