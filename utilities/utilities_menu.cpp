/*
 * Runs the order entry utilities and names the program that follows. `OEMN` checks access and
 * loads what the utilities share, then takes one of three paths: the removal alone, the series
 * grid alone for point of sale, or the whole menu. In the menu, utilities that run here come back
 * to the loop, while the others leave through a `Handover`.
 */
#include "utilities/utilities_menu.h"

#include "library/menus/menus.h"
#include "library/screen/screen_text.h"
#include "library/station.h"
#include "records/parameters/system_parameters.h"
#include "utilities/margins/margin_entry.h"
#include "utilities/removal/removal_screen.h"
#include "utilities/series/series_grid.h"
#include "utilities/settings.h"

namespace torvanek::utilities {
namespace {

constexpr int leaving_row = 24;

/// In the order of the menu.
enum class Action { order_number = 1, series, aging, forms, margins, quoted_prices, removal, back };

// The position of a text is its number in `Action`, counted from 1: "Remove printed invoices and
// credit notes" is the seventh text and `removal` is 7. A new entry needs the same place in both.
Menu utilities_menu() {
    return {.title = "Order Entry Utilities Menu",
            .actions = {
                "Initialize order number",
                "Initialize invoice numbers",
                "Set aging display and warning option",
                "Set up order entry and invoicing print positions",
                "Adjust profit margin report figures",
                "Adjust quoted customer pricing table",
                "Remove printed invoices and credit notes",
                "Return to invoicing menu",
            }};
}

// Records `OEMN` as the caller before handing over, so the next program can tell where it was
// called from.
Handover leave_for(Station& station, std::string_view program, std::string_view message) {
    show_progress(station, leaving_row, message);
    station.shared.set_calling_program("OEMN");
    return program;
}

Handover serve_point_of_sale(Station& station) {
    edit_invoice_series(station);
    // Clears the message that a save in the grid leaves on row 24; the next message goes one row
    // lower.
    blank_row(station, leaving_row);
    show_progress(station, leaving_row + 1, "Returning to point of sale utilities menu. Please wait ...");
    // Returned directly and not through `leave_for`, so `calling_program` is not set to `OEMN` on
    // this path.
    return {"PTMN"};
}

Handover offer_utilities(Station& station) {
    for (;;) {
        const MenuChoice choice = SPMENWIN(station, utilities_menu());
        // Handled before the switch because it hands over to the same program as `back`. Only
        // `run_mode` tells the two apart.
        if (choice.command == MenuCommand::master_menu) {
            station.shared.run_mode = master_menu_run;
            return leave_for(station, "MENU", "Loading master menu. Please wait ...");
        }
        // A command that is not an action counts as `back`. A `break` leaves only the switch, so
        // the menu is shown again after a utility that runs here.
        switch (choice.command == MenuCommand::action ? static_cast<Action>(choice.action) : Action::back) {
            case Action::order_number: change_order_number(station); break;
            case Action::series: edit_invoice_series(station); break;
            case Action::aging: change_aging_display(station); break;
            case Action::margins: adjust_margins(station); break;
            case Action::removal: offer_removal(station); break;
            case Action::forms:
                return leave_for(station, "OEFM", "Going to form setup menu. Please wait ...");
            case Action::quoted_prices:
                return leave_for(station, "OEAJ",
                                 "Loading quoted customer pricing change program. Please wait ...");
            case Action::back:
                return leave_for(station, "MENU", "Returning to invoicing menu. Please wait ...");
        }
    }
}

}  // namespace
}  // namespace torvanek::utilities

namespace torvanek {

Handover OEMN(Station& station) {
    // Without access, control goes straight to the master program, before anything is loaded.
    if (!SPIVPASS(station, "OEMN")) return master_program;
    station.screen.color(normal_colors(station.shared));
    // Loaded before the paths divide, since the series grid needs the divisions whether it is
    // reached from the menu or from point of sale.
    load_division_table(station);

    // Tested before the caller, so a removal run takes this path whichever program started it.
    if (station.shared.run_mode == removal_run) {
        utilities::offer_removal(station);
        return utilities::leave_for(station, "MENU", "Returning to order entry menu. Please wait ...");
    }
    if (station.shared.called_by("PTMN")) return utilities::serve_point_of_sale(station);
    return utilities::offer_utilities(station);
}

}  // namespace torvanek
