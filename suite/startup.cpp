/*
 * Turns the company's texts and the command line into the Startup that the run loop begins with.
 * The settings come first, since their calling program decides whether the start code is
 * acceptable. Master files are read only if the texts have tables.
 */
#include "suite/startup.h"

#include <algorithm>

#include "suite/bad_input.h"
#include "suite/programs/menu_entries.h"

namespace torvanek::suite {
namespace {

bool is_among(std::string_view code, std::initializer_list<std::string_view> codes) {
    return std::ranges::count(codes, code) > 0;
}

/// Whether the program, started by this caller, works on the document in `order_record`.
bool needs_order(std::string_view code, std::string_view caller) {
    // OESL needs an order when OELN calls it, but not when the menu does.
    if (is_among(code, {"OESL", "OEPB"})) return is_among(caller, {"OEHD", "OELN"});
    if (code == "OEDC") return is_among(caller, {"OEHD", "OEPS", "OEPB", "JBMN", "JBLN"});
    return is_among(code, {"OELN", "OEDP", "OEPS"});
}

void check_start(const std::string& code, std::string_view caller) {
    if (code.empty() || code == module_menu) return;
    const std::string option = "--start " + code;
    // Asked before the menu search, so that the user learns the way to such a program instead of
    // hearing that no menu starts it.
    if (needs_order(code, caller))
        throw BadInput(option, "this program needs an order; start OEHD and choose one");
    if (std::ranges::count(startable_programs(), code, &MenuEntry::code) == 0) {
        throw BadInput(option, "no menu starts such a program; --help lists the codes");
    }
}

}  // namespace

Startup prepare_startup(const CompanyTexts& texts, const CommandLine& command) {
    Startup startup{.settings = read_settings(texts, command.overrides), .start_code = command.start_code};
    check_start(startup.start_code, startup.settings.calling_program);
    if (texts.has_tables()) {
        startup.new_company = read_master_files(texts);
        starting_division(startup.settings, startup.new_company->divisions.rows);
    }
    return startup;
}

}  // namespace torvanek::suite
