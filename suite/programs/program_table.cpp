#include "suite/programs/program_table.h"

#include "order_header/header_entry.h"
#include "posting/batch/batch_posting.h"
#include "posting/single/single_posting.h"
#include "suite/programs/module_menu.h"
#include "suite/programs/report_viewer.h"

namespace torvanek::suite {

ProgramTable installed_programs() {
    ProgramTable programs;
    programs["MENU"] = MENU;
    programs["OEHD"] = OEHD;
    programs["OEPB"] = OEPB;
    programs["OEPS"] = OEPS;
    programs["SCRP"] = SCRP;
    return programs;
}

}  // namespace torvanek::suite
