#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "library/program.h"

namespace torvanek::suite {

constexpr std::string_view module_menu = "MENU";

/// Not a program: the hand-over that ends the station.
constexpr std::string_view end_of_work = "EXIT";

enum class MenuName { main, pricing, reports };

struct MenuEntry {
    std::string_view text;
    /// The program that the entry starts; empty for one that `opens` a menu.
    std::string_view code;
    std::string_view run_mode = order_run;
    MenuName opens = MenuName::main;
};

struct MenuPage {
    std::string title;
    std::vector<MenuEntry> entries;
};

MenuPage menu_page(MenuName name);

/// What (I)nitialization starts.
constexpr MenuEntry initialization{"Run the utilities", "OEMN"};

/// Each program that a menu starts, once.
std::vector<MenuEntry> startable_programs();

/// The menu from which the program is started.
MenuName menu_of(std::string_view code);

/// Leaves the shared block as a program expects it from the menu, and gives the program to start. `code` may
/// be the second code of a report.
Handover prepare_start(SHAREDBLOCK& shared, std::string_view code, std::string_view run_mode,
                       std::string_view calling_program = module_menu);

}  // namespace torvanek::suite
