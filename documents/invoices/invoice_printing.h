#pragma once

#include "library/program.h"

namespace torvanek {

/// Prints invoices and credit notes with their labels and envelopes: a selection, or the one document that
/// order entry, posting or job costing handed over.
Handover OEDC(Station& station);

}  // namespace torvanek
