/*
 * Runs the forms menu in a loop until the user leaves it, then names the program that takes over.
 * OEFM passes the access check first and sets the colours, because the menu and the set-up
 * routines draw on the same screen. Each choice runs one routine to its end, after which the
 * screen is cleared and the menu comes back. The command that ended the loop decides which menu is
 * announced and whether the run mode changes.
 */
#include "documents/setup/forms_setup.h"

#include "documents/setup/actions.h"
#include "library/menus/menus.h"
#include "library/screen/screen_text.h"

namespace torvanek::documents {
namespace {

// The numbers are the places in the menu's list of actions, counted from 1, so both lists must
// keep the same order.
enum Action { layout_grid = 1, standard_forms, picking_slip, packing_slip, invoice, labels, leave };

void run(Station& station, int action) {
    switch (action) {
        case layout_grid: return print_layout_grid(station);
        case standard_forms: return set_up_standard_forms(station);
        case picking_slip: return customize_form(station, Form::picking_slip);
        case packing_slip: return customize_form(station, Form::packing_slip);
        case invoice: return customize_form(station, Form::invoice);
        case labels: return set_up_labels(station);
    }
}

/// Returns the command by which the user leaves.
MenuCommand offer_actions(Station& station) {
    Menu menu{
        .title = "Forms Set Up Menu",
        .actions = {"Print a form layout grid", "Set up standard Torvanek forms", "Customize picking slip",
                    "Customize packing slip", "Customize invoice form print positions",
                    "Customize shipping labels", "Return to invoicing menu"}};
    for (;;) {
        const MenuChoice choice = SPMENWIN(station, menu);
        // The return entry comes back as an ordinary action, so the caller takes it for the order
        // entry menu.
        if (choice.command != MenuCommand::action || choice.action == leave) return choice.command;
        // The menu object outlives the pass, so it reopens on the entry last used.
        menu.highlighted = choice.action;
        run(station, choice.action);
        clear_screen(station);
    }
}

}  // namespace
}  // namespace torvanek::documents

namespace torvanek {

Handover OEFM(Station& station) {
    if (!SPIVPASS(station, "OEFM")) return master_program;
    station.screen.color(normal_colors(station.shared));

    const bool to_master_menu = documents::offer_actions(station) == MenuCommand::master_menu;
    if (to_master_menu) station.shared.run_mode = master_menu_run;
    show_progress(station, 24,
                  to_master_menu ? "Loading master menu. Please wait ..."
                                 : "Loading order entry main menu. Please wait ...");
    station.shared.set_calling_program("OEFM");
    return {"MENU"};
}

}  // namespace torvanek
