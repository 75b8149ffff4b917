#include "suite/programs/program_table.h"

#include "suite/programs/module_menu.h"
#include "suite/programs/report_viewer.h"

namespace torvanek::suite {

ProgramTable installed_programs() {
    ProgramTable programs;
    programs["MENU"] = MENU;
    programs["SCRP"] = SCRP;
    return programs;
}

}  // namespace torvanek::suite
