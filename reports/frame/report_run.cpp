/*
 * Brackets the run of a report: begin_report makes the printer type negative, and leave_report,
 * through which end_report goes too, makes it positive again. A way out that bypassed leave_report
 * would hand the negative type and a hidden cursor to the next program.
 */
#include "reports/frame/report_run.h"

#include <cstdlib>

#include "library/screen/screen_text.h"
#include "platform/number_text.h"

namespace torvanek::reports {

void begin_report(Station& station) {
    station.shared.printer_type = -std::abs(station.shared.printer_type);
    show_reading_data(station);
}

void show_sorting(Station& station) {
    show_progress(station, status_row, "Sorting records. Please wait ...");
}

Handover end_report(Station& station, std::string_view code, ReportOutcome outcome,
                    std::string_view returning) {
    // An abandoned report goes to the menu even when print_to_screen is set.
    const bool to_viewer = outcome == ReportOutcome::finished && station.shared.print_to_screen;
    show_progress(station, status_row,
                  std::string(to_viewer ? "Loading screen report program." : returning) + " Please wait ...");
    station.shared.set_calling_program(code);
    return leave_report(station, to_viewer ? "SCRP" : "MENU");
}

Handover leave_report(Station& station, std::string_view next_program) {
    station.screen.show_cursor(true);
    station.shared.printer_type = std::abs(station.shared.printer_type);
    return next_program;
}

bool sees_costs(const SHAREDBLOCK& shared) {
    constexpr int highest_level_without_costs = 5;
    // Level 5 does not see costs, level 6 does.
    return value_of(shared.user_level) > highest_level_without_costs;
}

}  // namespace torvanek::reports
