#pragma once

#include "posting/calculation/figures.h"

namespace torvanek::posting {

/// The amounts, taxes, costs and commission of the lines, and how they fall on the product-line rows.
PostingLineTotals line_pass(const Sale& sale, const Factors& factors);

}  // namespace torvanek::posting
