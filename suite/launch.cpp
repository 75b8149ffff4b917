/*
 * Takes the program from its arguments to its exit status. obey settles on help, a given folder or
 * the sample company, and run_on_terminal builds the machine's devices around a Station and runs
 * it. Failures travel up as exceptions to launch, where the catch clauses pick the message and the
 * status.
 */
#include "suite/launch.h"

#include <algorithm>
#include <cctype>
#include <iostream>

#include "library/error_trap.h"
#include "library/screen/screen_text.h"
#include "platform/console/system_terminal.h"
#include "platform/printing/system_ports.h"
#include "platform/private_folder.h"
#include "platform/signals.h"
#include "platform/text.h"
#include "suite/bad_input.h"
#include "suite/company/sample_company.h"
#include "suite/run_loop.h"

namespace torvanek::suite {
namespace {

namespace fs = std::filesystem;

constexpr int failed = 1;
constexpr int refused = 2;
constexpr int signalled = 128;

/// The reason quotes what was given, which must neither break the line nor command the terminal.
std::string one_line(std::string reason) {
    // iscntrl is defined for the values of unsigned char, hence the type of the parameter.
    std::ranges::replace_if(
        reason, [](unsigned char byte) { return std::iscntrl(byte) != 0; }, '?');
    return reason;
}

/// However this ends, the station empties the log if it can, and the terminal is put back.
void run_on_terminal(Startup startup) {
    // This refers into startup, so it is read before startup is moved into run_station.
    const Settings& set = startup.settings;
    const fs::path folder = set.data_directory;
    SystemTerminal terminal;
    SystemDisk disk;
    SystemClock clock;
    SystemPorts ports(folder,
                      {{"LPT1", set.lpt1}, {"LPT2", set.lpt2}, {"COM1", set.com1}, {"COM2", set.com2}});
    SystemShell shell(terminal, folder);
    const PrivateFolder own;
    // Declared last, the station is destroyed first, while its devices still exist; the terminal
    // goes last.
    Station station({terminal, disk, clock, ports, shell}, {folder, fs::current_path(), own.path()});
    run_station(station, std::move(startup));
}

void obey(const CommandLine& command) {
    if (command.wants_help) {
        std::cout << usage();
        return;
    }
    const fs::path folder = command.folder ? *command.folder : sample_folder();
    // Just the default folder is filled with the sample, and only when it is absent or empty. A
    // folder named on the command line is read as it is.
    const bool makes_sample = !command.folder && (!exists(folder) || is_empty(folder));
    const CompanyTexts texts = makes_sample ? sample_texts(folder) : read_company_texts(folder);
    Startup startup = prepare_startup(texts, command);
    if (!SystemTerminal::is_available()) throw BadInput("standard input and output must be a terminal");
    // The folder is made after the startup is prepared and the terminal is found, so bad input up
    // to here leaves no sample on disk.
    if (makes_sample) create_folder(texts);
    run_on_terminal(std::move(startup));
}

}  // namespace

int launch(const std::vector<std::string>& arguments) {
    try {
        obey(parse_command_line(arguments));
        return 0;
    } catch (const BadInput& bad) {
        for (const std::string& line : bad.lines()) std::cerr << "torvanek: " << one_line(line) << '\n';
        return refused;
    } catch (const Fault& fault) {
        std::cerr << '\n' << error_report(fault) << '\n';
        // The terminal would break a long sentence in the middle of a word.
        for (const std::string& line : broken_at_words(fault.what(), screen_width)) std::cerr << line << '\n';
        return failed;
    } catch (const Interrupted& stop) {
        // Signal 2, for example, gives 130.
        return signalled + stop.signal;
    } catch (const std::exception& error) {
        std::cerr << "torvanek: " << error.what() << '\n';
        return failed;
    }
}

}  // namespace torvanek::suite
