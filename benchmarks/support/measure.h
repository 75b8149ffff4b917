#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "library/program.h"
#include "platform/printing/system_ports.h"
#include "tests/support/scripted_terminal.h"
#include "tests/support/test_station.h"

// A benchmark's `main` names its measurements and its targets:
//
//     Measurements measurements;
//     measurements.add("floor", [&] { return timed([&] { read_every_record(folder); }); });
//     measurements.add("backlog", [&] { return timed([&] { clerk.run("OEBG", OEBG, script); }); });
//     measurements.at_most_times("backlog", 8, "floor");
//     measurements.at_most_megabytes("backlog", 32);
//     return measurements.run(argc, argv);

namespace torvanek {

/// A scripted station on the real disk, flushes included, which prints into the folder.
struct RealStation {
    explicit RealStation(const std::filesystem::path& folder);

    std::string run(std::string_view code, Program program, const Script& script);

    ScriptedTerminal terminal;
    SystemDisk disk;
    SystemClock clock;
    SystemPorts ports;
    RecordingShell shell;
    Station station;
};

struct Cost {
    double seconds = 0;
    /// The most memory that the process held meanwhile.
    double megabytes = 0;
};

Cost timed(const std::function<void()>& work);

class Measurements {
public:
    /// `measure` prepares what it needs and returns the cost of the work alone. The best of its runs counts.
    void add(const std::string& name, const std::function<Cost()>& measure, int runs = 3);

    void at_most_times(const std::string& name, double factor, const std::string& other);
    void at_most_megabytes(const std::string& name, double limit);

    /// Measures, prints each figure beside its target, and gives the exit status: 0 when all of them hold.
    int run(int argc, char** argv);

private:
    struct Target {
        std::string name;
        double limit = 0;
        /// Empty for a limit on memory.
        std::string other;
    };

    std::map<std::string, Cost> costs_;
    std::vector<Target> targets_;
};

}  // namespace torvanek
