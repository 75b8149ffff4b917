#pragma once

#include "library/program.h"

namespace torvanek {

/// Prints the orders, invoices and credit notes with the value booked. With `OEMG` as its calling program it
/// is the margin report.
///
/// Reads `calling_program`. Leaves the division table and `calling_program`.
Handover OEBK(Station& station);

}  // namespace torvanek
