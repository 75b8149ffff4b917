/*
 * Reads the invoice number series that are in use and writes a whole new set in their place,
 * without committing, which is left to the caller.
 */
#include "utilities/series/series_file.h"

#include "records/tables.h"

namespace torvanek::utilities {

std::vector<InvoiceSeries> live_series(const ARINVNUM& arinvnum) {
    std::vector<InvoiceSeries> all_series = read_table(arinvnum);
    std::erase_if(all_series, [](const InvoiceSeries& series) { return series.is_free(); });
    return all_series;
}

void replace_series(const ARINVNUM& arinvnum, const std::vector<InvoiceSeries>& all_series) {
    // Overwrites every old record first, so a shorter new list leaves no old series behind its
    // end.
    for (const auto& old : arinvnum.all()) arinvnum.write_as(old.record, Text<sizeof(InvoiceSeries)>());
    InvoicingOptions options = arinvnum.header();
    // Only the count is reset; the rest of the header goes back as it was read.
    options.record_count = 0;
    arinvnum.write_header(options);
    for (const InvoiceSeries& series : all_series) arinvnum.append(series);
}

}  // namespace torvanek::utilities
