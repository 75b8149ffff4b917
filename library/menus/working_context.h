#pragma once

#include <string>

#include "library/station.h"

namespace torvanek {

// What both menus show and change of the user's work: the accounting date, the division and the profit
// centre.

/// Where the menus name their letter commands and ask their questions.
constexpr int command_row = 24;

bool has_several_divisions(const SHAREDBLOCK& shared);

/// "(P)rofit centre and division.", as the country spells it.
std::string division_command(const SHAREDBLOCK& shared);

/// The date in words, at the end of row 2.
void show_accounting_date(Station& station);

/// The current division's name, at the end of row 22.
void show_division_name(Station& station);
bool shows_division_name(const Station& station);

/// These leave the command row blank. `renew_name` replaces the division's name on the screen.
void change_accounting_date(Station& station);
void change_division(Station& station, bool renew_name);

}  // namespace torvanek
