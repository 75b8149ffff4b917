/*
 * Turns each posted amount into a ledger entry at the end of its slot's chain and carries it into
 * the slot's running balances. The constructor works out the shared fields, entry numbers
 * included, from the period's counters; the first `post` stores those numbers. Nothing else may
 * therefore take numbers from the same period file between construction and the first entry.
 */
#include "records/ledger/ledger_posting.h"

#include "library/common/rounding.h"

namespace torvanek {
namespace {

constexpr int order_entry_type = 3;

Single& journal_counter(LedgerCounters& counters, Journal journal) {
    return journal == Journal::cash ? counters.cash_journal_counter : counters.sales_journal_counter;
}

// The counters are a copy, so nothing is taken yet: with `entry_counter` at 41 the posting gets
// 42, and the file still says 41.
LedgerEntry common_fields(const PostingSource& source, LedgerCounters counters) {
    return {.entry_type = order_entry_type,
            .source_code = order_entry_source,
            .entry_date = source.date,
            .entry_number = counters.entry_counter + 1,
            .customer_code = source.customer_code,
            .bill_to_code = source.bill_to_code,
            .journal_code = source.journal == Journal::cash ? "CJ" : "SJ",
            .journal_entry_number = journal_counter(counters, source.journal) + 1,
            .invoice_number = trim(source.invoice_number),
            .reference = trim(source.reference),
            .ar_type = source.ar_type};
}

}  // namespace

LedgerPosting::LedgerPosting(const GLBUDGET& glbudget, const GLBKET& glbket, const PostingSource& source)
    : glbudget_(glbudget),
      glbket_(glbket),
      source_(source),
      common_(common_fields(source, glbket.header())) {}

void LedgerPosting::post(const Account& account, const BudgetSlot& slot, double amount,
                         std::string_view description) {
    LedgerEntry entry = common_;
    entry.account_key = {account.account_number, slot.division, slot.profit_center};
    entry.amount = amount;
    entry.description = description;
    // The append comes first because the chain needs the record number; if it throws, neither the
    // counters nor the budget have been touched here.
    const RecordNumber record = glbket_.append(entry);
    if (!posted_any_) use_up_numbers();

    // Read afresh for each entry, so a second entry on the same slot builds on the first one's
    // chain and balances.
    Budget budget = glbudget_.read(slot.budget_record);
    link(budget.period(glbket_.period()), record);
    const int last = last_period_reached(account);
    // Balances are cumulative, so the amount goes into this period and each later one up to
    // `last`.
    for (int period = glbket_.period(); period <= last; ++period) {
        Double& balance = budget.period(period).balance;
        balance = FNROUND(FNROUNDCVD(balance, 2) + amount, 2);
    }
    glbudget_.write(slot.budget_record, budget);
    posted_any_ = true;
}

void LedgerPosting::use_up_numbers() const {
    // Read again rather than kept from construction, so that writing it back does not restore an
    // older `record_count`.
    LedgerCounters counters = glbket_.header();
    counters.entry_counter = common_.entry_number;
    journal_counter(counters, source_.journal) = common_.journal_entry_number;
    glbket_.write_header(counters);
}

void LedgerPosting::link(PeriodBalance& period, RecordNumber entry) const {
    if (period.first_entry < 1) {
        period.first_entry = entry;
    } else {
        // A new entry must lie beyond the old end of the chain. If the budget names 57 as last but
        // the append gave 50, entries have been lost, and linking would corrupt the chain.
        if (period.last_entry >= entry) glbket_.damaged("an account's last entry is missing");
        LedgerEntry last = glbket_.read(period.last_entry);
        last.next_in_period = entry;
        glbket_.write(period.last_entry, last);
    }
    period.last_entry = entry;
}

int LedgerPosting::last_period_reached(const Account& account) const {
    const bool ends_with_year = account.on_income_statement() && source_.ar_type != ReceivableType::deposit;
    // For an income-statement account, posting in period 15, in the second fiscal year, stops at
    // period 24; otherwise it runs to 36.
    return ends_with_year ? fiscal_year_of(glbket_.period()) * periods_per_year : last_period;
}

}  // namespace torvanek
