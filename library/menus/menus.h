#pragma once

#include <string>
#include <vector>

#include "library/station.h"

namespace torvanek {

struct Menu {
    std::string title;
    std::vector<std::string> actions;
    /// The action that `SPMENWIN` highlights first, from 1.
    int highlighted = 1;
    /// A line that `SPMENU` shows below the title.
    std::string note;
    /// A line that `SPMENU` shows on row 25, which it clears with the rest of the screen.
    std::string last_row;
};

enum class MenuCommand { action, escape, initialization, custom_programs, master_menu };

struct MenuChoice {
    MenuCommand command = MenuCommand::escape;
    /// From 1; 0 for any other command.
    int action = 0;
};

// Both menus let the user change the accounting date, the division and the profit centre on their own.

/// The full-screen menu, of at most 11 actions.
MenuChoice SPMENU(Station& station, const Menu& menu);

/// A menu window over the program's screen, of at most 10 actions.
MenuChoice SPMENWIN(Station& station, const Menu& menu);

}  // namespace torvanek
