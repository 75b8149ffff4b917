#pragma once

#include <string>

#include "library/station.h"
#include "records/statistics/duty_rebate.h"

namespace torvanek::utilities {

/// One supplier's rebates on one invoice.
struct CorrectionSelection {
    Text<6> supplier_code;
    Text<2> division;
    /// Blank until one has been chosen.
    Text<2> profit_center;
    RightText<6> invoice_number;

    bool admits(const DutyRebate& rebate) const {
        return rebate.supplier_code == supplier_code && rebate.division == division &&
               rebate.profit_center == profit_center && rebate.invoice_number == invoice_number;
    }
};

/// The columns of row 1 at which the grid's heading takes its values.
struct HeadingColumns {
    int supplier = 0;
    int division = 0;
    int profit_center = 0;
    int invoice = 0;
    int page = 0;
};

/// Asks under the grid, and shows each answer in its heading. False when the user leaves.
bool ask_correction(Station& station, const HeadingColumns& heading, CorrectionSelection& selection);

}  // namespace torvanek::utilities
