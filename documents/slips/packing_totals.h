#pragma once

#include <string>
#include <vector>

#include "library/firm.h"
#include "records/orders/documents.h"

namespace torvanek::documents {

struct SlipCharge {
    /// The ledger account of an open document's charge; the description of a posted one's.
    std::string name;
    double amount = 0;
};

/// What the goods that are shipped come to, each figure to the cent. An open order has no posted figures, so
/// they are worked out again from the shipped lines, with line entry's taxes times the discount.
struct PackingTotals {
    double subtotal = 0;
    double discount = 0;
    /// The subtotal less the discount; of a posted document, as posting stored it, to four decimals.
    double discounted = 0;
    /// Every one that is not 0, and that its total counts.
    std::vector<SlipCharge> charges;
    /// Part of the total only when the prices do not include it.
    double tax2 = 0;
    double tax1 = 0;
    double total = 0;
};

/// With `tax_on_tax`, a charge of an open document bears the first tax on its added second tax as well. A
/// posted document has the discount, the taxes and the total of its invoice, as the firm's invoice shows
/// them.
PackingTotals packing_totals(const DocumentHeader& order, const DocumentLines& lines, bool tax_on_tax,
                             const Firm& firm);

}  // namespace torvanek::documents
