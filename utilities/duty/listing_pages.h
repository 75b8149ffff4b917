#pragma once

#include "library/printing/print_job.h"
#include "library/station.h"
#include "utilities/duty/rebate_rules.h"

namespace torvanek::utilities {

/// The printed pages of the rebates of one origin, and their total.
class ListingPages {
public:
    /// Prints the first heading.
    ListingPages(Station& station, TextRange dates, Origin origin);

    void print(const DutyRebate& rebate);
    void print_cancelled();

    /// Prints the total and feeds to the next form.
    void finish();

private:
    void print_heading();
    void end_line(int column, std::string_view text);

    Station& station_;
    Printer& printer_ = station_.printer;
    const TextRange dates_;
    const Origin origin_;
    PageCount count_;
    double duty_total_ = 0;
};

}  // namespace torvanek::utilities
