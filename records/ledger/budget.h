#pragma once

#include <array>

#include "library/common/paths.h"
#include "library/dates/fiscal_periods.h"
#include "platform/files/counted_file.h"

namespace torvanek {

/// An account in one division and profit centre.
struct AccountKey {
    Text<6> account_number;
    Text<2> division;
    Text<2> profit_center;

    bool operator==(const AccountKey&) const = default;
};

struct PeriodBalance {
    /// At the end of the period, so it includes the earlier ones. A debit is positive.
    Double balance;
    /// The ends of the period's chain in its `GLBKET`; 0 when it has no entry.
    Integer first_entry;
    Integer last_entry;
};

struct BudgetedPeriod {
    Double budget_amount;
    PeriodBalance actual;
};

/// The balances behind one budget slot.
struct Budget {
    AccountKey account_key;
    Double header_amount;
    std::array<PeriodBalance, periods_per_year> first_year;
    std::array<BudgetedPeriod, last_period - periods_per_year> later_years;

    /// Period 1 to 36.
    PeriodBalance& period(int number);
    const PeriodBalance& period(int number) const;
};
static_assert(sizeof(Budget) == 642);

struct GLBUDGET : CountedFile<Budget> {
    explicit GLBUDGET(Station& station, Caller caller = Caller::current())
        : CountedFile(open_data_file(station, "GLBUDGET", sizeof(Budget), other_files_refer_to_it, caller)) {}

    /// A budget slot may lead to any record that the file holds, the first one too.
    Budget read(RecordNumber record, Caller caller = Caller::current()) const;
    void write(RecordNumber record, const Budget& budget, Caller caller = Caller::current()) const;
};

}  // namespace torvanek
