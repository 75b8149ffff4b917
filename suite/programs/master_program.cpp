/*
 * Fills the shared block from the settings, founds a company if one is asked for, settles the
 * division and hands over to the first program or the menu.
 */
#include "suite/programs/master_program.h"

#include <utility>

#include "library/lookup/division_lists.h"
#include "library/screen/screen_text.h"
#include "records/parameters/system_parameters.h"
#include "suite/company/new_company.h"
#include "suite/programs/menu_entries.h"

namespace torvanek {

Handover TORVANEK(Station& station, suite::Startup& startup) {
    const suite::Settings& settings = startup.settings;
    SHAREDBLOCK& shared = station.shared;
    // Copies the shared part alone; the fields that Settings adds stay behind.
    shared = static_cast<const SHAREDBLOCK&>(settings);
    if (!station.screen.has_color()) shared.use_monochrome();
    show_reading_data(station);
    station.files.discard_leftover_replacements();

    if (startup.new_company) suite::found_company(station, *startup.new_company);
    startup.new_company.reset();

    // Follows the founding, which writes this table for a new company.
    load_division_table(station);
    if (const DivisionRecord* record = suite::starting_division(settings, shared.division_records)) {
        set_current_division(shared, *record);
        shared.current_profit_center = record->profit_center.str();
    }
    station.files.close_all();

    // With OEHD as start code, the first call starts OEHD and the next one the menu.
    const std::string first = std::exchange(startup.start_code, "");
    if (!first.empty())
        return suite::prepare_start(shared, first, settings.run_mode, settings.calling_program);
    return suite::prepare_start(shared, suite::module_menu, "", master_program);
}

}  // namespace torvanek
