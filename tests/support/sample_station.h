#pragma once

// For the tests that link suite/: those of tests/suite and tests/system.

#include "suite/company/sample_company.h"
#include "suite/run_loop.h"
#include "tests/support/test_station.h"

namespace torvanek {

/// A fixture: one station that is started as the executable starts it, on the sample company.
struct SampleTest : StationTest {
    /// Runs from the master program to the menu's exit. The script must be used up.
    void work(const Script& script, const std::vector<std::string>& options = {}) {
        play(script, [&] { suite::run_station(station, startup(options), programs); });
    }

    suite::Startup startup(const std::vector<std::string>& options = {}) const {
        return suite::prepare_startup(texts, suite::parse_command_line(options));
    }

    const std::string main_menu = "Order Entry and Invoicing Menu";
    const Step exit_from_menu{main_menu, "0"};

    /// A test may change these before it works.
    suite::CompanyTexts texts = suite::sample_texts(folder.path());
    suite::ProgramTable programs = suite::installed_programs();
};

}  // namespace torvanek
