#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "library/shared_block.h"
#include "platform/clock.h"
#include "platform/console/keyboard.h"
#include "platform/console/screen.h"
#include "platform/files/files.h"
#include "platform/printing/printer.h"
#include "platform/shell.h"

namespace torvanek {

/// What a station runs on. Tests supply their own.
struct Machine {
    Terminal& terminal;
    Disk& disk;
    Clock& clock;
    Ports& ports;
    Shell& shell;
};

struct Folders {
    /// The company's data files, shared by all stations.
    std::filesystem::path data;
    /// Batch files, `TORCPROG.RND`, and report files that the user names.
    std::filesystem::path working;
    /// This station's own `SCREEN.REP`.
    std::filesystem::path own;
};

/// What the library remembers for the run of one program.
struct ProgramRun {
    std::string code;
    /// When a file was first found in use. Only asking the user whether to wait clears it.
    std::optional<double> wait_start;
    /// The spool batch file and the report file that were chosen last.
    std::string spool_name;
    std::string report_file_name;

    /// Batch posting and duty rebates word a few of the library's prompts differently.
    bool older_texts() const { return code == "OEPB" || code == "OEDU"; }

    /// Duty rebates has its own printer list, prints to named files, and ends option windows on fewer keys.
    bool second_build() const { return code == "OEDU"; }
};

/// One user's place at the system.
struct Station {
    Station(const Machine& machine, Folders places);

    Station(const Station&) = delete;
    Station& operator=(const Station&) = delete;

    SHAREDBLOCK shared;
    ProgramRun running;
    const Folders folders;
    /// Leads to `ERRORTRAP`.
    const Trap trap;

    Screen screen;
    Keyboard keyboard;
    Files files;
    Printer printer;
    Clock& clock;
    Shell& shell;
};

}  // namespace torvanek
