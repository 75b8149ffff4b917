#pragma once

#include <optional>
#include <string_view>

#include "dialogs/selection/answers.h"
#include "records/statistics/profit_record.h"

namespace torvanek::reports {

inline constexpr std::string_view sheets_title = "Reference Sheets";

/// '1' to '9'; nothing for a sales rep who is in no group.
std::optional<char> sales_rep_group(std::string_view salesrep_code);

struct SheetSelection {
    CodeRange bill_to;
    TextRange numbers;
    char group = ' ';
    TextRange dates;

    /// Credit notes, and invoices for nothing, are left out.
    bool admits(const ProfitRecord& invoice) const;
};

/// Nothing when the user leaves.
std::optional<SheetSelection> ask_sheet_selection(Station& station);

}  // namespace torvanek::reports
