#pragma once

#include <string>

#include "records/orders/documents.h"

namespace torvanek::order_lines {

struct NewDeposit {
    std::string cheque_number;
    std::string bank_account;
    double amount = 0;
    std::string date;
};

enum class DepositOutcome {
    saved,
    /// Another station has changed, posted or deleted the order since it was read.
    order_changed,
    /// The customer has a credit item with the cheque's number already.
    reference_on_file,
    /// The date has no period, or an account is missing or has no slot for the order.
    cannot_post,
};

// Each of these is one update, and writes nothing unless the outcome is `saved`.

/// Puts the deposit into the bill-to's receivables, the ledger and the order. Throws `FileFull`.
DepositOutcome post_deposit(Station& station, const Document& order, const NewDeposit& deposit);

/// Puts an amount that is in the receivables already into the order.
DepositOutcome apply_deposit(Station& station, const Document& order, double amount);

/// To the cent; 0 for none.
double deposit_of(const DocumentHeader& order);

}  // namespace torvanek::order_lines
