/*
 * Runs clerks' shifts as forked processes that share one data folder and one journal, and sorts
 * them by how they ended. The parent makes the random choices, starts each child through start and
 * collects it through await_one. A child builds its station in work and goes from program to
 * program until the end of work. Only its exit status comes back to the parent, so Day is made up
 * from that alone.
 */
#include "tests/system/stations/office.h"

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <optional>
#include <random>
#include <system_error>

#include "suite/programs/menu_entries.h"
#include "suite/programs/program_table.h"
#include "tests/support/test_station.h"
#include "tests/system/stations/clerk.h"

namespace torvanek::stations {
namespace {

constexpr std::size_t places = 8;
constexpr int attempts_in_a_shift = 20;
/// About as many as a shift makes.
constexpr int disk_changes_in_a_shift = 200;
/// A shift takes a second or so. One that takes this long is deadlocked, however busy the machine is.
constexpr unsigned deadlock_seconds = 240;

/// Without a `fatal_change`, the station lives through all of its changes to the disk.
void work(const Office& office, const Shift& shift, const std::filesystem::path& desk,
          std::optional<int> fatal_change) {
    ScriptedTerminal terminal;
    TestDisk disk;
    SystemClock clock;
    CapturedPorts ports;
    RecordingShell shell;
    disk.before_change = [&] {
        // An empty optional equals no number, so without a fatal change the comparison never
        // holds. SIGKILL cannot be caught: no destructor or handler gets to tidy up after the
        // station.
        if (disk.changes == fatal_change) std::raise(SIGKILL);
    };
    Station station({terminal, disk, clock, ports, shell}, {office.data_folder, desk, desk});
    station.shared = office.shared;

    Journal journal(office.journal, shift.number);
    Clerk clerk(station, journal, shift);
    terminal.then_keys = [&] {
        terminal.play({{"", clerk.answer()}});
        return terminal.wait_for_key(station.screen);
    };
    const suite::ProgramTable programs = suite::installed_programs();
    for (std::string code = "MENU"; code != suite::end_of_work;)
        code = run_program(station, code, programs.at(code)).program;
}

/// The child never returns into the test that it is a copy of.
pid_t start(const std::function<void()>& task) {
    const pid_t child = fork();
    if (child < 0) throw std::system_error(errno, std::generic_category(), "fork");
    if (child > 0) return child;
    // A pending alarm is not inherited across a fork, so the child sets its own. Left to its
    // default action, SIGALRM ends the process, which await_one reports as never finished.
    alarm(deadlock_seconds);
    try {
        task();
    } catch (const std::exception& failure) {
        std::cerr << failure.what() << '\n';
        std::_Exit(EXIT_FAILURE);
    } catch (...) {
        std::abort();
    }
    // _Exit runs no destructors, so the child's copies of the parent's temporary folders do not
    // delete what the other stations work on.
    std::_Exit(EXIT_SUCCESS);
}

void await_one(std::vector<pid_t>& working, Day& day) {
    int status = 0;
    pid_t ended = 0;
    // wait may also return a child that is not in the list. Erasing it then removes nothing, and
    // the loop waits on.
    do {
        ended = wait(&status);
        if (ended < 0) throw std::system_error(errno, std::generic_category(), "wait");
    } while (std::erase(working, ended) == 0);

    const int signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
    if (signal == SIGKILL) {
        ++day.killed;
    } else if (status != 0) {
        day.failures.emplace_back(signal == SIGALRM ? "A station never finished." : "A station failed.");
    }
}

}  // namespace

Day work_a_day(const Office& office, int shifts, unsigned seed) {
    const TemporaryFolder desks;
    std::mt19937 random(seed);
    std::vector<pid_t> working;
    Day day;
    for (int number = 1; number <= shifts && day.failures.empty(); ++number) {
        const Shift shift = {number, static_cast<unsigned>(random()), attempts_in_a_shift};
        const std::filesystem::path desk = desks.path() / std::to_string(number);
        create_directory(desk);
        std::optional<int> fatal_change;
        // One draw in three gives a number from 0 to 199. If the shift makes fewer changes than
        // that, the number never comes up and the station lives.
        if (random() % 3 == 0) fatal_change = random() % disk_changes_in_a_shift;
        working.push_back(start([&] { work(office, shift, desk, fatal_change); }));
        // The first seven shifts start without a wait. From the eighth on one must end first,
        // which leaves seven, so there is always a process to pick from below.
        if (working.size() < places) continue;

        await_one(working, day);
        // The one picked has not been waited for, so its process number cannot have passed to
        // another process, even if it has already ended.
        if (random() % 6 == 0) kill(working[random() % working.size()], SIGKILL);
    }
    while (!working.empty()) await_one(working, day);
    return day;
}

}  // namespace torvanek::stations
