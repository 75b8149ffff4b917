#pragma once

#include <string>
#include <utility>
#include <vector>

#include "library/shared_block.h"
#include "suite/company/company_texts.h"

namespace torvanek::suite {

/// The shared block as a station begins with it, but for the division table, and the settings that have no
/// field there.
struct Settings : SHAREDBLOCK {
    /// YYMM.
    std::string first_period;
    bool forms_pitch = false;
    /// Where each port leads: a folder, or "|" and a command.
    std::string lpt1, lpt2, com1, com2;
    /// Where `current_division` or `current_profit_center` was set last, for a message.
    std::string division_place;
};

/// The defaults, then `company.ini`, then the NAME=VALUE of `overrides`, and what follows from them all.
/// Throws `BadInput`.
Settings read_settings(const CompanyTexts& texts, const std::vector<std::string>& overrides);

/// The first of `divisions` that fits the current division and profit centre, as far as they are set. Null
/// when there are no divisions; throws `BadInput` when none fits.
const DivisionRecord* starting_division(const Settings& settings,
                                        const std::vector<DivisionRecord>& divisions);

/// Each setting's name, and the values that it takes.
std::vector<std::pair<std::string, std::string>> setting_summaries();

}  // namespace torvanek::suite
