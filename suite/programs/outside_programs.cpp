/*
 * Stands in for a program that the table does not hold: it names the program on a cleared screen
 * and returns to the menu.
 */
#include "suite/programs/outside_programs.h"

#include "library/screen/messages.h"
#include "library/screen/screen_text.h"
#include "suite/programs/menu_entries.h"

namespace torvanek::suite {
namespace {

constexpr int message_row = 12;

std::string message_for(const std::string& code) {
    if (code == custom_programs) return "The custom programs are not installed.";
    if (code == "LDAC") return "The special accounts are incomplete. Their program LDAC is not installed.";
    // The first two letters tell the module, so JBMN gives "The job costing program JBMN is not
    // installed." With another prefix the kind stays empty and the sentence still reads well.
    const std::string kind = code.starts_with("RC")   ? "accounts receivable "
                             : code.starts_with("JB") ? "job costing "
                             : code.starts_with("PT") ? "point of sale "
                                                      : "";
    return "The " + kind + "program " + code + " is not installed.";
}

}  // namespace

Handover not_installed(Station& station) {
    clear_screen(station);
    show_message(station, message_for(station.running.code), message_row);
    return module_menu;
}

}  // namespace torvanek::suite
