#pragma once

#include "reports/frame/pages.h"
#include "reports/frame/sorted_keys.h"
#include "reports/outstanding/outstanding_selection.h"

namespace torvanek::reports {

/// Begins the printing, with the progress line and the headings of the chosen sort and layout.
Pages outstanding_pages(Station& station, const OutstandingSelection& selection);

/// The body of the report with its group totals. These return the value of all the orders, and nothing when
/// Esc halted them.
std::optional<double> print_by_order(Pages& pages, const OutstandingSelection& selection,
                                     SortedKeys<Integer>& keys);
std::optional<double> print_by_product(Pages& pages, const OutstandingSelection& selection,
                                       SortedKeys<LineLink>& keys);

void print_grand_total(Pages& pages, const OutstandingSelection& selection, int orders, double value);

/// A group's or the report's value.
std::string total_text(double value);

}  // namespace torvanek::reports
