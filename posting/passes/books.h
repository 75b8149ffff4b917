#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/files/update.h"
#include "posting/rules.h"
#include "records/customers/customer_files.h"
#include "records/customers/sales_rep.h"
#include "records/items/item_files.h"
#include "records/items/serial_record.h"
#include "records/ledger/account.h"
#include "records/ledger/budget.h"
#include "records/ledger/ledger_entry.h"
#include "records/ledger/special_accounts.h"
#include "records/orders/documents.h"
#include "records/receivables/invoice_series.h"
#include "records/statistics/customer_sales.h"
#include "records/statistics/inventory_transaction.h"
#include "records/statistics/item_sales.h"
#include "records/statistics/profit_record.h"

namespace torvanek::posting {

/// The files that posting into one period, 1 to 36, works on. A batch opens them once.
struct Books {
    Books(Station& at_station, const PostingRules& under_rules, int into_period);

    /// All that one posting may write to.
    std::vector<Lock> locks() const;

    /// As it was when this object first met it: posting changes no account.
    const std::optional<Numbered<Account>>& account(const Text<6>& number) const;
    /// As they stand now. Nothing for one that is deleted.
    std::optional<Numbered<Customer>> customer(const Text<6>& code) const;
    std::optional<Numbered<Item>> item(const Text<12>& code, const Text<2>& location) const;

    int year() const { return fiscal_year_of(period); }
    int month() const { return period_in_year(period); }

    Station& station;
    const PostingRules rules;
    const int period;
    const SpecialAccounts accounts = read_special_accounts(GLSPACCT(station));

    const IVTOP ivtop{station};
    const IVBODY ivbody{station};
    const ARINVNUM arinvnum{station};
    const ARSALREP arsalrep{station};
    const CustomerFiles customers{station};
    const ARBKET arbket{station};
    const ARSALE arsale{station, year_code(station.shared, year())};
    const ARPROF arprof{station, period};
    const ItemFiles items{station};
    const INSALE insale{station, year_code(station.shared, year())};
    const GLINDEX glindex{station};
    const GLACCTS glaccts{station};
    const GLBUDGET glbudget{station};
    const GLBKET glbket{station, period};

    /// Missing in the last fiscal year.
    std::optional<ARSALE> next_arsale;
    /// Each is missing when the company, or the rules, keep no such records.
    std::optional<INBKET> inbket;
    std::optional<INSERIAL> inserial;

    /// Those of the documents file, and those given since.
    mutable InvoiceNumbersOnFile invoice_numbers;

private:
    // A batch meets the same codes again and again, and searches the indexes for each only once.
    mutable std::map<Text<6>, std::optional<Numbered<Account>>> accounts_met_;
    mutable std::map<std::string, RecordNumber> customers_met_;
    mutable std::map<std::string, RecordNumber> items_met_;
};

}  // namespace torvanek::posting
