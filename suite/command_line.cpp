/*
 * Turns the arguments into a CommandLine and composes the help text. Parsing goes once from left
 * to right and throws at the first argument it cannot use; --help merely sets a flag, so a bad
 * argument behind it still throws. The codes and settings in the help come from
 * startable_programs() and setting_summaries(), so the text follows what these return.
 */
#include "suite/command_line.h"

#include "platform/text.h"
#include "suite/bad_input.h"
#include "suite/company/settings.h"
#include "suite/programs/menu_entries.h"

namespace torvanek::suite {
namespace {

/// The longest setting name, printer_condensed_title_off, and two blanks.
constexpr int name_width = 29;

// The blanks fill the name up to `name_width`, so that the meanings line up: --help has 6
// characters and gets 23 blanks.
std::string usage_line(std::string_view name, std::string_view meaning) {
    return "  " + std::string(name) + blanks(name_width - length_of(name)) + std::string(meaning) + "\n";
}

}  // namespace

CommandLine parse_command_line(const std::vector<std::string>& arguments) {
    CommandLine command;
    for (auto next = arguments.begin(); next != arguments.end();) {
        const std::string& argument = *next++;
        // `next` is already past the option, so this takes the argument behind it and moves on,
        // which keeps the loop from reading a value as the folder. With --start oert the code
        // becomes OERT.
        const auto value = [&](const std::string& wanted) {
            if (next == arguments.end() || next->empty()) throw BadInput(argument, wanted + " must follow");
            return *next++;
        };
        if (argument == "--help" || argument == "-h") {
            command.wants_help = true;
        } else if (argument == "--start") {
            command.start_code = upper_case(value("a program's code"));
        } else if (argument == "--set") {
            command.overrides.push_back(value("NAME=VALUE"));
        } else if (argument.starts_with('-')) {
            // The known options are tested above, so anything else with a leading dash ends here;
            // a folder with such a name can be given as ./-name.
            throw BadInput(argument, "there is no such option; --help lists them");
        } else if (argument.empty()) {
            throw BadInput("the name of the company folder is empty");
        } else if (command.folder) {
            throw BadInput(argument, "only one company folder can be given");
        } else {
            command.folder = argument;
        }
    }
    return command;
}

std::string usage() {
    std::string text = "Usage: torvanek [FOLDER] [--start CODE] [--set NAME=VALUE]...\n\n";
    text += "Order entry and invoicing for the company in FOLDER. Without FOLDER, for a\n";
    text += "sample company in ${XDG_DATA_HOME:-~/.local/share}/torvanek/sample.\n\n";
    text += usage_line("--start CODE", "begin with this program, not with the menu");
    text += usage_line("--set NAME=VALUE", "override FOLDER/company.ini for this station");
    text += usage_line("--help", "show this text");
    text += "\nCodes:\n";
    for (const MenuEntry& entry : startable_programs()) text += usage_line(entry.code, entry.text);
    text += "\nSettings (and their defaults):\n";
    for (const auto& [name, values] : setting_summaries()) text += usage_line(name, values);
    return text;
}

}  // namespace torvanek::suite
