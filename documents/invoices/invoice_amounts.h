#pragma once

#include <string>
#include <vector>

#include "documents/invoices/invoice.h"

namespace torvanek::documents {

struct InvoiceCharge {
    std::string description;
    double amount = 0;
};

/// The figures below the detail lines, read from what posting stored and not worked out again, so that the
/// invoice shows what was booked: the discounted subtotal to four decimals, the charges too, the rest to the
/// cent.
struct InvoiceAmounts {
    double subtotal = 0;
    /// The overall discount.
    double discount = 0;
    double restocking = 0;
    /// The subtotal after both.
    double discounted = 0;
    std::vector<InvoiceCharge> charges;
    double tax1 = 0;
    double tax2 = 0;
    double total = 0;
    double deposit = 0;

    double balance() const;
    /// The subtotal after the overall discount, before the restocking charge.
    double after_discount() const;
};

InvoiceAmounts amounts_of(const Invoice& invoice);

/// What settles the invoice when `percent` is taken off the goods.
double early_payment(const Invoice& invoice, float percent);

}  // namespace torvanek::documents
