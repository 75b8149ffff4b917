/*
 * Runs programs on a scripted station over the real disk, and turns their time and memory into
 * verdicts. `timed` measures one piece of work; `Measurements` registers such pieces with the
 * benchmark library, keeps one cost for each name and judges the targets once the benchmarks have
 * run. Measurements and targets therefore have to be added before `run` is called.
 */
#include "benchmarks/support/measure.h"

#include <malloc.h>

#include <chrono>
#include <fstream>
#include <iostream>

#include <benchmark/benchmark.h>

#include "library/common/texts.h"

namespace torvanek {
namespace {

void forget_peak_memory() {
    // Free heap memory goes back to the system first, or it would count towards the new peak.
    // Writing 5 then resets the peak to what the process holds now.
    malloc_trim(0);
    std::ofstream("/proc/self/clear_refs") << "5";
}

double peak_megabytes() {
    std::ifstream status("/proc/self/status");
    double kilobytes = 0;
    for (std::string word; status >> word;) {
        // The kernel gives this peak in kilobytes, so 32768 becomes 32.
        if (word == "VmHWM:") status >> kilobytes;
    }
    return kilobytes / 1024;
}

}  // namespace

// `station` is built from the other members and has to stay declared after them.
RealStation::RealStation(const std::filesystem::path& folder)
    : ports(folder, {}), station({terminal, disk, clock, ports, shell}, {folder, folder, folder}) {}

std::string RealStation::run(std::string_view code, Program program, const Script& script) {
    terminal.play(script);
    return run_program(station, code, program).program;
}

Cost timed(const std::function<void()>& work) {
    forget_peak_memory();
    const auto start = std::chrono::steady_clock::now();
    work();
    // The values in braces are worked out from left to right, so the clock is read before the time
    // that this takes.
    return {std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(),
            peak_megabytes()};
}

void Measurements::add(const std::string& name, const std::function<Cost()>& measure, int runs) {
    const auto body = [this, name, measure](benchmark::State& state) {
        while (state.KeepRunning()) {
            const Cost cost = measure();
            // The library is given the time of the work alone, which leaves out what `measure`
            // does to prepare.
            state.SetIterationTime(cost.seconds);
            Cost& kept = costs_.try_emplace(name, cost).first->second;
            // Keeps the best time but the worst memory: 2.0 seconds with 30 megabytes and 1.8 with
            // 31 leave 1.8 and 31.
            kept = {std::min(kept.seconds, cost.seconds), std::max(kept.megabytes, cost.megabytes)};
        }
    };
    benchmark::RegisterBenchmark(name.c_str(), body)
        ->Iterations(runs)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
}

void Measurements::at_most_times(const std::string& name, double factor, const std::string& other) {
    targets_.push_back({name, factor, other});
}

void Measurements::at_most_megabytes(const std::string& name, double limit) {
    targets_.push_back({name, limit, ""});
}

int Measurements::run(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();

    bool all_hold = true;
    for (const auto& [name, limit, other] : targets_) {
        // A filter on the command line can leave measurements out. A target that names one of
        // these is passed over and does not count as missed.
        if (!costs_.contains(name) || !(other.empty() || costs_.contains(other))) continue;
        const double figure =
            other.empty() ? costs_[name].megabytes : costs_[name].seconds / costs_[other].seconds;
        all_hold &= figure <= limit;
        std::cout << FNPADRIGHT(name + (other.empty() ? ", megabytes" : " / " + other), 64)
                  << picture("####.##  target ###.##  ", figure, limit)
                  << (figure <= limit ? "holds" : "MISSED") << '\n';
    }
    return all_hold ? 0 : 1;
}

}  // namespace torvanek
