/*
 * Gives access to the balances of one budget record by period number, and reads and writes those
 * records only after checking that the file holds them.
 */
#include "records/ledger/budget.h"

namespace torvanek {
namespace {

auto& period_of(auto& budget, int number) {
    // Period 12 is the last of `first_year`; period 13 is `later_years.at(0)`. Outside 1 to 36,
    // `at` throws.
    return number <= periods_per_year ? budget.first_year.at(number - 1)
                                      : budget.later_years.at(number - periods_per_year - 1).actual;
}

void check_slot(const GLBUDGET& glbudget, RecordNumber record, Caller caller) {
    // Record numbers come from an account's slots, so a missing one is reported as damage.
    if (record < 1 || !glbudget.holds(record, caller))
        glbudget.damaged("it lacks record " + std::to_string(record) + ", which an account names", caller);
}

}  // namespace

PeriodBalance& Budget::period(int number) {
    return period_of(*this, number);
}

const PeriodBalance& Budget::period(int number) const {
    return period_of(*this, number);
}

Budget GLBUDGET::read(RecordNumber record, Caller caller) const {
    check_slot(*this, record, caller);
    return read_as<Budget>(record, caller);
}

void GLBUDGET::write(RecordNumber record, const Budget& budget, Caller caller) const {
    check_slot(*this, record, caller);
    write_as(record, budget, caller);
}

}  // namespace torvanek
