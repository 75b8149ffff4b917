#pragma once

#include <optional>

#include "suite/command_line.h"
#include "suite/company/settings.h"
#include "suite/tables/master_files.h"

namespace torvanek::suite {

/// What a station starts from.
struct Startup {
    Settings settings;
    /// Only for a folder that has no data files yet.
    std::optional<MasterFiles> new_company;
    /// Empty for the menu.
    std::string start_code;
};

/// Checks all that can be checked without a data file, and writes nothing. Throws `BadInput`.
Startup prepare_startup(const CompanyTexts& texts, const CommandLine& command);

}  // namespace torvanek::suite
