#pragma once

#include "library/station.h"
#include "records/statistics/duty_rebate.h"
#include "utilities/duty/correction_selection.h"

namespace torvanek::utilities {

/// Takes a new `selection`, and edits the serial numbers, quantities and duty of its rebates in a grid. The
/// file is locked throughout.
void correct_rebates(Station& station, const IVDUTY& ivduty, CorrectionSelection& selection);

}  // namespace torvanek::utilities
