#pragma once

#include "library/station.h"

namespace torvanek::utilities {

/// The full-screen grid of the invoice number series. Posting waits meanwhile: a number that it gave out
/// would be given out again after the save.
void edit_invoice_series(Station& station);

}  // namespace torvanek::utilities
