/*
 * Holds the pages of three menus, derives from them which programs can be started and where each
 * belongs, and readies the shared block for a start. startable_programs and menu_of search the
 * pages themselves, so an entry added to a page is known to both. prepare_start does not consult
 * the pages and takes the code as given.
 */
#include "suite/programs/menu_entries.h"

#include <algorithm>

namespace torvanek::suite {
namespace {

// A menu has to be listed here for its programs to be found. The order is that of the search.
constexpr std::array all_menus{MenuName::main, MenuName::pricing, MenuName::reports};

/// A report that runs as another when it finds that one's code as the calling program.
struct SecondCode {
    std::string_view code;
    std::string_view program;
};

// Both codes of each pair are entries of the reports menu.
constexpr SecondCode second_codes[] = {{"OESH", "OEOS"}, {"OEMG", "OEBK"}};

bool starts(const std::vector<MenuEntry>& entries, std::string_view code) {
    return std::any_of(entries.begin(), entries.end(),
                       [&](const MenuEntry& entry) { return entry.code == code; });
}

MenuPage main_menu() {
    return {"Order Entry and Invoicing Menu",
            {
                {"Enter or change orders", "OEHD"},
                {"Enter or change credit notes", "OEHD", credit_note_run},
                {"Print picking and packing slips", "OESL"},
                {"Post a batch of orders as invoices", "OEPB"},
                {"Print invoices and credit notes", "OEDC"},
                {.text = "Go to the special pricing menu", .opens = MenuName::pricing},
                {.text = "Go to the reports menu", .opens = MenuName::reports},
                {"Set up forms", "OEFM"},
                {"Remove printed invoices", "OEMN", removal_run},
                {"Exit", end_of_work},
            }};
}

// The last entry gives no more than its text, so its code and target are the defaults of
// MenuEntry.
MenuPage pricing_menu() {
    return {"Special Pricing Menu",
            {
                {"Keep customer pricing tables", "OECT"},
                {"Keep special item price breaks", "OEIT"},
                {"Adjust quoted customer prices", "OEAJ"},
                {"Print quoted customer pricing", "OEQR"},
                {"Print special item pricing", "OEKR"},
                {"Return to the order entry menu"},
            }};
}

MenuPage reports_menu() {
    return {"Invoicing Reports Menu",
            {
                {"Print outstanding orders", "OEOS"},
                {"Print the shipping schedule", "OESH"},
                {"Print orders booked", "OEBK"},
                {"Print the margin on orders booked", "OEMG"},
                {"Print the order backlog", "OEBG"},
                {"Print returns", "OERT"},
                {"Print reference sheets by sales rep", "OERF"},
                {"Work on duty rebates", "OEDU"},
                {"Return to the order entry menu"},
            }};
}

}  // namespace

// Any name but pricing and reports gives the main menu.
MenuPage menu_page(MenuName name) {
    return name == MenuName::pricing   ? pricing_menu()
           : name == MenuName::reports ? reports_menu()
                                       : main_menu();
}

std::vector<MenuEntry> startable_programs() {
    std::vector<MenuEntry> programs{initialization};
    for (MenuName name : all_menus) {
        for (const MenuEntry& entry : menu_page(name).entries) {
            const bool is_program = !entry.code.empty() && entry.code != end_of_work;
            // The first entry with a code stands for it. OEHD is in the main menu twice, and is
            // kept as "Enter or change orders", without the run mode for credit notes.
            if (is_program && !starts(programs, entry.code)) programs.push_back(entry);
        }
    }
    return programs;
}

// OEQR gives the pricing menu. A code that is in no menu gives the main menu.
MenuName menu_of(std::string_view code) {
    for (MenuName name : all_menus) {
        if (starts(menu_page(name).entries, code)) return name;
    }
    return MenuName::main;
}

// Returns the program to run, which may differ from the code asked for. OESH returns OEOS with
// OESH as the calling program, by which OEOS knows to print the shipping schedule.
Handover prepare_start(SHAREDBLOCK& shared, std::string_view code, std::string_view run_mode,
                       std::string_view calling_program) {
    shared.run_mode = run_mode;
    // The records, flags and balance that an earlier program left are cleared, so that the next
    // one does not take them for its own.
    shared.billto_record = shared.customer_record = shared.order_record = 0;
    shared.body_record = shared.job_record = 0;
    shared.existing_order = shared.confirmation_request = false;
    shared.customer_balance = 0;
    // Set ahead of the loop, because a second code has to replace it.
    shared.set_calling_program(calling_program);
    for (const SecondCode& second : second_codes) {
        if (second.code != code) continue;
        shared.set_calling_program(code);
        return second.program;
    }
    return code;
}

}  // namespace torvanek::suite
