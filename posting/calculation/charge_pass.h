#pragma once

#include "posting/calculation/figures.h"

namespace torvanek::posting {

/// The taxes and the exchange of each charge, and their totals.
PostingChargeTotals charge_pass(const Sale& sale, const Factors& factors);

}  // namespace torvanek::posting
