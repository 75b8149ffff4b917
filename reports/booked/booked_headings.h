/*
 * Declares the heading printer for the pages of both booked reports.
 */
#pragma once

#include "reports/booked/booked_selection.h"
#include "reports/frame/pages.h"

namespace torvanek::reports {

void print_booked_heading(Pages& pages, const BookedSelection& selection);

}  // namespace torvanek::reports
