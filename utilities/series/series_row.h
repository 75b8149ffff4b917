#pragma once

#include "library/station.h"
#include "records/receivables/invoice_series.h"

namespace torvanek::utilities {

/// A series as the grid shows it. The names are never stored.
struct SeriesRow {
    InvoiceSeries series;
    std::string division_name;
    std::string profit_center_name;
};

/// With the names of its very division and profit centre, so a pattern has none.
SeriesRow named_row(const SHAREDBLOCK& shared, const InvoiceSeries& series);

void show_row(Station& station, int screen_row, const SeriesRow& row);

/// Returns the key that ended the entry. Enter takes only a division of the company or "??"; any other key
/// takes the code as typed.
Key edit_division(Station& station, int screen_row, SeriesRow& row);

/// The profit centre, where there is a choice, and the number.
void edit_rest_of_row(Station& station, int screen_row, SeriesRow& row);

}  // namespace torvanek::utilities
