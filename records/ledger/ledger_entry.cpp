/*
 * Opens the entry file of one period and hands the opener a test of whether the budget records
 * already lead into that file.
 */
#include "records/ledger/ledger_entry.h"

namespace torvanek {
namespace {

RecordFile open_glbket(Station& station, int period, Caller caller) {
    const auto led_into = [&] {
        for (const auto& [record, budget] : GLBUDGET(station, caller).all(caller)) {
            const PeriodBalance& balance = budget.period(period);
            // Either end of a chain is enough to show that entries were written, and the first
            // such budget ends the scan.
            if (balance.first_entry > 0 || balance.last_entry > 0) return true;
        }
        return false;
    };
    return *open_period_file(station, "GLBKET" + two_digits(period), sizeof(LedgerEntry), led_into, true,
                             caller);
}

}  // namespace

GLBKET::GLBKET(Station& station, int period, Caller caller)
    : CountedFile(open_glbket(station, period, caller), Counted::all_records), period_(period) {}

}  // namespace torvanek
