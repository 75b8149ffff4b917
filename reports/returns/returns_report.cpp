/*
 * Runs the returns report as a program: asks for the selection, prints the chosen layout, and ends
 * as abandoned when there is no selection.
 */
#include "reports/returns/returns_report.h"

#include "reports/returns/returns_pages.h"

namespace torvanek {

Handover OERT(Station& station) {
    using namespace reports;
    begin_report(station);
    const auto selection = ask_returns_selection(station);
    if (selection)
        (selection->layout == 'C' ? report_customer_detail : report_product_summary)(station, *selection);
    return end_report(station, "OERT", selection ? ReportOutcome::finished : ReportOutcome::abandoned);
}

}  // namespace torvanek
