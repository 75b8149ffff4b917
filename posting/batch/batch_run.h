#pragma once

#include "posting/batch/selection.h"

namespace torvanek::posting {

struct BatchResult {
    /// The documents that were given a number, those refused as "Invoice on file." among them.
    int invoice_count = 0;
    /// The documents that were not posted and took no number, but those that another station changed
    /// meanwhile.
    int passed_over = 0;
    /// The orders posted with lines that ship less than they order, of which no back order is made.
    int left_unshipped = 0;
    bool job_lines_found = false;
};

/// Posts the selected documents into the current period, by customer code and then by number. One that cannot
/// be posted, its own records damaged among them, is passed over with a message and leaves nothing in the
/// books; incomplete special accounts end the program, with `Leave`, and so does damage elsewhere.
BatchResult run_batch(Station& station, const Selection& selection);

}  // namespace torvanek::posting
