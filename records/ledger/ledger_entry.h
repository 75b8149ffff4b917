#pragma once

#include <array>

#include "library/common/paths.h"
#include "records/ledger/budget.h"
#include "records/receivables/receivable.h"

namespace torvanek {

/// One debit or credit of a posting.
struct LedgerEntry {
    AccountKey account_key;
    Integer entry_type;
    Text<2> source_code;
    Text<6> entry_date;
    /// The same in all entries of a posting.
    Single entry_number;
    /// A debit is positive.
    Double amount;
    Text<30> description;
    Text<6> customer_code;
    Text<6> bill_to_code;
    /// "SJ" sales journal, "CJ" cash journal.
    Text<2> journal_code;
    Single journal_entry_number;
    /// Or "CREDIT".
    RightText<6> invoice_number;
    /// A credit note's number, else the cheque number.
    RightText<6> reference;
    Coded<ReceivableType> ar_type;
    Double extra_amount_1;
    Text<6> extra_text_1;
    std::array<Double, 4> extra_amounts_2_to_5;
    Text<7> extra_text_2;
    Text<3> extra_text_3;
    /// The next entry of the same budget slot.
    Integer next_in_period;
};
static_assert(sizeof(LedgerEntry) == 152);

/// Record 1 of a period's entries. Each counter holds the number that was given out last.
struct LedgerCounters {
    Integer record_count;
    Single entry_counter;
    Single spare_counter_1;
    Single sales_journal_counter;
    Single cash_journal_counter;
    std::array<Single, 3> spare_counters_2_to_4;
    Reserved<122> reserved;
};

/// The `source_code` of the entries that order entry writes.
inline constexpr std::string_view order_entry_source = "IV";

/// The ledger entries of one period, 1 to 36. The budget slots lead into them, so once one does the file is
/// there.
class GLBKET : public CountedFile<LedgerEntry, LedgerCounters> {
public:
    /// Makes the file of a period that has none yet.
    GLBKET(Station& station, int period, Caller caller = Caller::current());

    int period() const { return period_; }

private:
    int period_;
};

}  // namespace torvanek
