#pragma once

#include <array>
#include <functional>

#include "reports/frame/pages.h"
#include "reports/frame/sorted_keys.h"
#include "reports/returns/returns_selection.h"

// What the two layouts of the returns report share.

namespace torvanek::reports {

constexpr int returns_foot_lines = 7;
inline constexpr std::array<int, 3> returns_figure_columns = {93, 103, 113};

SortPlan returns_sort_plan();

/// Hands `take` each document that qualifies, showing the progress.
void select_returns(Station& station, const ReturnsSelection& selection,
                    const std::function<void(const Document&)>& take);

/// Begins the printing, with the progress line and the headings of the chosen layout.
Pages returns_pages(Station& station, const ReturnsSelection& selection);

/// Leaves the line open.
void print_return_figures(Pages& pages, const std::array<double, 3>& figures);

/// These select, sort and print; nothing when no document qualifies.
void report_customer_detail(Station& station, const ReturnsSelection& selection);
void report_product_summary(Station& station, const ReturnsSelection& selection);

}  // namespace torvanek::reports
