#include "suite/run_loop.h"

#include "suite/programs/master_program.h"
#include "suite/programs/menu_entries.h"
#include "suite/programs/outside_programs.h"

namespace torvanek::suite {

void run_station(Station& station, Startup startup, const ProgramTable& programs) {
    const auto program_of = [&](std::string_view code) -> Program {
        if (code == master_program) return [&](Station&) { return TORVANEK(station, startup); };
        return programs.contains(code) ? programs.at(code) : not_installed;
    };
    for (std::string code(master_program); code != end_of_work;) {
        const std::string next = run_program(station, code, program_of(code)).program;
        // A user who will not wait for a file even in the master program has nowhere left to go.
        if (code == master_program && next == master_program) return;
        code = next;
    }
}

}  // namespace torvanek::suite
