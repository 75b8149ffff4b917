#pragma once

#include "posting/calculation/figures.h"

namespace torvanek::posting {

/// The ledger lines of a document whose other `figures` are complete: the charges, the bank or the
/// receivables, the taxes, the inventory, each row's sales and cost, and the exchange. A difference that
/// rounding explains goes into the last sales line; a larger one stays.
Distribution build_distribution(const Sale& sale, const Figures& figures);

}  // namespace torvanek::posting
