#pragma once

// What every report program shares. One run of a program is one report: it asks, selects, sorts and prints,
// reads the data files without locks, and writes nothing but its work file and its pages.
//
//     Handover OEXX(Station& station) {
//         if (!SPIVPASS(station, "OEXX")) return master_program;
//         begin_report(station);
//         return end_report(station, "OEXX", report(station));
//     }
//
//     ReportOutcome report(Station& station) {
//         SelectionScreen screen(station, title, prompts);
//         if (!ask_selection(station, fields)) return ReportOutcome::abandoned;
//
//         show_sorting(station);
//         SortedKeys<Integer> keys(station, {.key_width = 6});
//         for (const auto& [record, order] : ivtop.all()) {
//             if (qualifies(order)) keys.add(order.customer_code, record);
//         }
//         blank_row(station, status_row);
//
//         Pages pages(station, {.progress_at = {23, 20}, .progress = "Printing [      ]"}, print_heading);
//         if (pages.print_each(keys, print_order)) print_totals(pages);
//         pages.finish();
//         return ReportOutcome::finished;
//     }
//
// A report that sorts in memory keeps its keys in a vector and calls `SPIHEAPS`; `print_each` takes either.

#include "dialogs/selection_fields.h"
#include "library/screen/messages.h"
#include "library/screen/screen_text.h"
#include "reports/frame/pages.h"
#include "reports/frame/remembered.h"
#include "reports/frame/report_run.h"
#include "reports/frame/sorted_keys.h"
