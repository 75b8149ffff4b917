#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "records/receivables/receivable.h"

namespace torvanek::order_header {

/// An invoice or a credit, with what has been paid or applied against it.
struct OpenItem {
    RightText<6> document_number;
    Text<6> date;
    double amount = 0;
};

/// The items of a receivables chain as they stood on `date`. Nothing when there are too many to age.
std::optional<std::vector<OpenItem>> open_items(const std::vector<Numbered<Receivable>>& chain,
                                                std::string_view date);

/// The days of one aging period under terms of `net_days`.
int aging_period(int net_days);

constexpr int overdue_periods = 3;

struct Aging {
    double debits = 0;
    /// Negative.
    double credits = 0;
    /// Current, then over one, two and three periods.
    std::array<double, overdue_periods + 1> by_age{};

    double balance() const;
};

Aging age(const std::vector<OpenItem>& items, std::string_view date, int period);

}  // namespace torvanek::order_header
