#pragma once

#include <string>
#include <vector>

#include "records/receivables/receivable.h"

namespace torvanek::order_lines {

/// A deposit in the customer's receivables, less what has been applied of it.
struct OpenDeposit {
    RightText<6> reference;
    Text<6> customer_code;
    Text<6> date;
    double remaining = 0;
};

struct DepositList {
    std::vector<OpenDeposit> deposits;
    /// The customer has more deposits than the list takes.
    bool overflowed = false;
};

/// The deposits of a receivables chain of which something remains.
DepositList open_deposits(const std::vector<Numbered<Receivable>>& chain);

/// "12.50", or ".50".
std::string amount_text(double amount);

/// The deposit's row in the selection window.
std::string list_row(const OpenDeposit& deposit);

}  // namespace torvanek::order_lines
