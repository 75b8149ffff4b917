/*
 * Shows menu pages until the user picks something with a program code, then hands control to that
 * program. MENU first closes the files and resets the printer, so the previous program leaves
 * neither behind. The loop passes a MenuEntry along: an empty code means that `opens` names the
 * next page, and a filled one ends the loop.
 */
#include "suite/programs/module_menu.h"

#include <cstdlib>

#include "library/menus/menus.h"
#include "library/printing/destinations.h"
#include "library/screen/messages.h"
#include "library/screen/screen_text.h"
#include "suite/company/values.h"
#include "suite/programs/menu_entries.h"
#include "suite/programs/outside_programs.h"

namespace torvanek::suite {
namespace {

constexpr int prompt_row = 24;
constexpr std::string_view function_keys =
    "  F2 Look up  F3/F4 Back/next  F5/F6 Insert/delete line  F9 Printer  F12 Shell";

/// A report that went to the screen, or was cancelled, must not leave its settings to the next program.
void return_to_printer(Station& station) {
    // Dropping the sign keeps the printer that was set: -2 becomes 2, and 2 stays 2.
    station.shared.printer_type = std::abs(station.shared.printer_type);
    return_from_file(station);
}

/// A long path loses its beginning, since its end names the file.
std::string last_job_note(const Printer& printer) {
    // A path of 60 characters is shown as three dots and its last 55, which makes 58 again.
    constexpr int room = 58;
    const std::string place = in_code_page(printer.last_delivery());
    if (place.empty()) return {};
    return "Last print job: " + (length_of(place) <= room ? place : "..." + right(place, room - 3));
}

MenuChoice choose(Station& station, const MenuPage& page) {
    Menu menu{
        .title = page.title, .note = last_job_note(station.printer), .last_row = std::string(function_keys)};
    for (const MenuEntry& entry : page.entries) menu.actions.emplace_back(entry.text);
    return SPMENU(station, menu);
}

/// Esc pressed once too often must not end the station.
bool confirms_exit(Station& station) {
    blank_row(station, prompt_row);
    return SPYESNO(station, "Do you wish to exit", {.row = prompt_row});
}

MenuEntry chosen_entry(Station& station, MenuName name) {
    const MenuPage page = menu_page(name);
    const MenuChoice choice = choose(station, page);
    switch (choice.command) {
        // Actions count from 1 in the order of the page, so action 1 is entry 0.
        case MenuCommand::action: return page.entries.at(choice.action - 1);
        case MenuCommand::initialization: return initialization;
        case MenuCommand::custom_programs: return {.code = custom_programs};
        case MenuCommand::escape:
        case MenuCommand::master_menu: break;
    }
    // Esc on a lower page goes back to the main page without a question. A "no" on the main page
    // also ends below, with an empty code, so MENU draws that page again.
    if (name == MenuName::main && confirms_exit(station)) return {.code = end_of_work};
    return {.opens = MenuName::main};
}

}  // namespace
}  // namespace torvanek::suite

namespace torvanek {

Handover MENU(Station& station) {
    constexpr int code_length = 4;
    SHAREDBLOCK& shared = station.shared;
    station.files.close_all();
    suite::return_to_printer(station);

    // The code starts empty, so at least one page is shown. After `master_menu_run` that is the
    // main page, whoever called.
    suite::MenuEntry entry;
    if (shared.run_mode != master_menu_run)
        entry.opens = suite::menu_of(left(shared.calling_program, code_length));
    while (entry.code.empty()) entry = suite::chosen_entry(station, entry.opens);
    return suite::prepare_start(shared, entry.code, entry.run_mode);
}

}  // namespace torvanek
