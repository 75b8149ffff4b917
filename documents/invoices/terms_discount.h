#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "records/customers/terms.h"

namespace torvanek::documents {

/// The discount for early payment.
struct TermsDiscount {
    float percent = 0;
    /// The day after the discount days have run.
    std::string due_date;
};

/// Nothing unless the terms have both a percent and days.
std::optional<TermsDiscount> terms_discount(const Terms& terms, std::string_view invoice_date);

/// The sentence that offers it.
std::string terms_discount_text(const TermsDiscount& discount, double amount_due, bool french);

}  // namespace torvanek::documents
