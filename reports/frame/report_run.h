#pragma once

#include <string_view>

#include "library/program.h"

namespace torvanek::reports {

/// The screen row of help lines, messages and "Please wait".
constexpr int status_row = 24;

/// A report is abandoned when its selection is left with Esc, or when its file is empty. One that was halted
/// while it printed is finished.
enum class ReportOutcome { abandoned, finished };

/// Permits printing to the screen for this run, and shows "Reading data from files".
void begin_report(Station& station);

/// Shows "Sorting records" on the status row.
void show_sorting(Station& station);

/// Leaves for the viewer when a finished report went to the screen, else for the menu, with `code` as the
/// calling program.
Handover end_report(Station& station, std::string_view code, ReportOutcome outcome,
                    std::string_view returning = "Returning to order entry menu.");

/// Takes back the permission to print to the screen, and leaves `calling_program` as it is.
Handover leave_report(Station& station, std::string_view next_program);

/// Whether the user may see costs and margins.
bool sees_costs(const SHAREDBLOCK& shared);

}  // namespace torvanek::reports
