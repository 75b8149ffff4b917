/*
 * Recomputes the ledger from its entries and reports where the stored figures differ.
 * check_postings adds up the entries of each posting, which must come to zero, and then looks for
 * the postings that receivables name. check_balances collects a slot for each budget record, lets
 * add_entries walk the slot's chain in every period's file, and compares balances last, because an
 * entry also counts in periods after its own. Both compare through Sum, which widens its tolerance
 * as amounts with fractions of a cent come in.
 */
#include <cmath>
#include <set>
#include <utility>

#include "library/common/rounding.h"
#include "platform/number_text.h"
#include "records/ledger/account.h"
#include "records/ledger/ledger_entry.h"
#include "tests/support/audit/checks.h"

namespace torvanek {
namespace {

/// Batch posting writes amounts to 4 decimals. Balances are kept to the cent, so each such amount may put
/// one out by half a cent.
class Sum {
public:
    void add(double amount) {
        total_ += amount;
        // 12.3456 differs from 12.35 by 0.0044, so it raises the leeway from 0.001 to 0.006. The
        // 1e-6 keeps whole cents that are merely inexact in binary from widening it.
        if (std::abs(amount - FNROUND(amount, 2)) > 1e-6) leeway_ += 0.005;
    }
    bool comes_to(double amount) const { return std::abs(total_ - amount) < leeway_; }
    std::string text() const { return trim(number_text(FNROUND(total_, 4))); }

private:
    double total_ = 0;
    double leeway_ = 0.001;
};

/// The periods that have a file of entries.
std::vector<GLBKET> entry_files(Station& station) {
    std::vector<GLBKET> files;
    for (int period = 1; period <= last_period; ++period) {
        if (station.files.exists(FNRNDPATH(station.shared, "GLBKET" + two_digits(period))))
            files.emplace_back(station, period);
    }
    return files;
}

struct Slot {
    AccountKey key;
    bool on_income_statement = false;
    Budget budget;
    /// What the entries make of each period's balance, period 1 first.
    std::array<Sum, last_period> expected;

    // Balances are cumulative, so an entry counts in its own period and in later ones. On the
    // income statement it stops at the end of its fiscal year: one from the first period of year 2
    // reaches up to 2 * periods_per_year. Deposits run on to last_period even there.
    void add(const LedgerEntry& entry, int period) {
        const bool ends_with_year = on_income_statement && entry.ar_type != ReceivableType::deposit;
        const int last = ends_with_year ? fiscal_year_of(period) * periods_per_year : last_period;
        for (int later = period; later <= last; ++later) expected.at(later - 1).add(entry.amount);
    }
};

std::map<RecordNumber, Slot> budget_slots(Station& station, const GLBUDGET& glbudget) {
    std::map<RecordNumber, Slot> slots;
    for (const auto& [record, account] : GLACCTS(station).all()) {
        for (const BudgetSlot& slot : account.budget_slots) {
            // A slot without a balance record has nothing to compare.
            if (slot.budget_record < 1) continue;
            slots[slot.budget_record] = {{account.account_number, slot.division, slot.profit_center},
                                         account.on_income_statement(),
                                         glbudget.read(slot.budget_record)};
        }
    }
    return slots;
}

void add_entries(const GLBKET& glbket, std::map<RecordNumber, Slot>& slots, Findings& findings) {
    ChainCensus census(findings, glbket, &LedgerEntry::next_in_period);
    for (auto& [budget_record, slot] : slots) {
        const PeriodBalance& period = slot.budget.period(glbket.period());
        // Each slot has one chain per period, and the budget record keeps both its ends.
        for (const auto& [record, entry] : census.walk(period.first_entry, period.last_entry)) {
            if (entry.account_key != slot.key)
                findings.add(glbket, record, "is in the chain of another account");
            // Added even when the key differs, so the balance is compared with the chain as it
            // stands.
            slot.add(entry, glbket.period());
        }
    }
    census.find_strays();
}

}  // namespace

void check_postings(Station& station, Findings& findings) {
    std::set<std::pair<float, std::string>> numbers_and_bill_tos;
    for (const GLBKET& glbket : entry_files(station)) {
        // Made anew for each file: a posting has to balance within its period.
        std::map<float, Numbered<Sum>> postings;
        for (const auto& [record, entry] : glbket.all()) {
            // Only the first entry of a number sets the record, so a finding names the record
            // where the posting starts; later entries just add to the sum.
            postings.try_emplace(entry.entry_number, Numbered<Sum>{record})
                .first->second.fields.add(entry.amount);
            numbers_and_bill_tos.insert({entry.entry_number, entry.bill_to_code.str()});
        }
        const float counter = glbket.header().entry_counter;
        for (const auto& [number, posting] : postings) {
            if (!posting.fields.comes_to(0))
                findings.add(glbket, posting.record,
                             "starts a posting that is out of balance by " + posting.fields.text());
            if (number > counter) findings.add(glbket, posting.record, "has a number that was not given out");
        }
    }

    const ARBKET arbket(station);
    for (const auto& [record, item] : arbket.all()) {
        const float number = item.source_link.entry_number;
        // The number and the bill-to must occur together in one entry, of whatever period. An item
        // with number 0 names no posting and is skipped.
        if (number > 0 && !numbers_and_bill_tos.contains({number, item.bill_to_code.str()}))
            findings.add(arbket, record, "names a posting that the ledger lacks");
    }
}

void check_balances(Station& station, Findings& findings) {
    const GLBUDGET glbudget(station);
    auto slots = budget_slots(station, glbudget);
    for (const GLBKET& glbket : entry_files(station)) add_entries(glbket, slots, findings);

    for (const auto& [record, slot] : slots) {
        for (int period = 1; period <= last_period; ++period) {
            const double balance = slot.budget.period(period).balance;
            const Sum& expected = slot.expected.at(period - 1);
            if (expected.comes_to(balance)) continue;
            findings.add(glbudget, record,
                         "(" + slot.key.account_number.trimmed() + ") has a balance of " +
                             trim(number_text(balance)) + " in period " + std::to_string(period) +
                             ", its entries " + expected.text());
            // Balances carry forward, so one wrong amount would show again in the periods that
            // follow. The first is enough.
            break;
        }
    }
}

}  // namespace torvanek
