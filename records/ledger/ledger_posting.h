#pragma once

#include <string>
#include <string_view>

#include "records/ledger/account.h"
#include "records/ledger/ledger_entry.h"
#include "records/receivables/receivable.h"

namespace torvanek {

enum class Journal { sales, cash };

/// What all entries of a posting say about their document or deposit.
struct PostingSource {
    Journal journal = Journal::sales;
    ReceivableType ar_type = ReceivableType::invoice;
    std::string date;
    std::string customer_code;
    std::string bill_to_code;
    /// Or `credit_document`.
    std::string invoice_number;
    std::string reference;
};

/// Writes the ledger entries of one document or deposit into the period of `glbket`. It lives inside an
/// update that holds `GLBUDGET` and that file.
///
///     LedgerPosting posting(glbudget, glbket, {.journal = Journal::cash, ...});
///     posting.post(bank, bank_slot, 250, description);
///     posting.post(deposits, deposits_slot, -250, description);
///     item.source_link.entry_number = posting.entry_number();
class LedgerPosting {
public:
    LedgerPosting(const GLBUDGET& glbudget, const GLBKET& glbket, const PostingSource& source);

    /// Known from the start; the counters move only with the first entry.
    float entry_number() const { return common_.entry_number; }

    /// Writes one entry, a debit when `amount` is positive, at the end of the slot's chain, and adds it to
    /// the balance of this period and of the later ones. On an income-statement account those end with the
    /// fiscal year, except for a deposit. Throws `FileFull`.
    void post(const Account& account, const BudgetSlot& slot, double amount, std::string_view description);

    bool posted_any() const { return posted_any_; }

private:
    void use_up_numbers() const;
    void link(PeriodBalance& period, RecordNumber entry) const;
    int last_period_reached(const Account& account) const;

    GLBUDGET glbudget_;
    GLBKET glbket_;
    PostingSource source_;
    LedgerEntry common_;
    bool posted_any_ = false;
};

}  // namespace torvanek
