#include "utilities/duty/duty_menu.h"

#include "library/menus/menus.h"
#include "library/screen/screen_text.h"
#include "library/station.h"
#include "records/parameters/system_parameters.h"
#include "records/statistics/duty_rebate.h"
#include "utilities/duty/correction.h"
#include "utilities/duty/creation_screen.h"
#include "utilities/duty/listing.h"

namespace torvanek::utilities {
namespace {

/// In the order of the menu, behind the letter commands, which belong to the module's own menu.
enum class Action { letter_command, create, correct, list, back };

Action choose_action(Station& station) {
    // No record number outlives an action, and an open period file would keep other stations from creating
    // it.
    station.files.close_all();
    const MenuChoice choice = SPMENU(station, {.title = "Duty Rebates Menu",
                                               .actions = {
                                                   "Create duty rebates data base",
                                                   "Modify duty rebates data base",
                                                   "Print duty rebates report",
                                                   "Return to invoicing report menu",
                                               }});
    return choice.command == MenuCommand::escape ? Action::back : static_cast<Action>(choice.action);
}

void offer_duty_actions(Station& station) {
    // Every screen offers what was last entered in this run.
    TextRange dates;
    int period_shown = station.shared.current_period;
    CorrectionSelection correction = {.division = station.shared.current_division};
    ListingSelection listing;

    for (;;) {
        const Action action = choose_action(station);
        const IVDUTY current(station, station.shared.current_period);
        switch (action) {
            case Action::letter_command: station.screen.bell(); break;
            case Action::create: offer_creation(station, dates, period_shown); break;
            case Action::correct: correct_rebates(station, current, correction); break;
            case Action::list:
                if (ask_listing(station, dates, listing)) print_listing(station, dates, listing);
                break;
            case Action::back: return;
        }
    }
}

}  // namespace
}  // namespace torvanek::utilities

namespace torvanek {

Handover OEDU(Station& station) {
    show_reading_data(station);
    load_division_table(station);
    utilities::offer_duty_actions(station);

    show_progress(station, 24, "Returning to invoicing menu. Please wait ...");
    station.shared.set_calling_program("OEDU");
    return {"MENU"};
}

}  // namespace torvanek
