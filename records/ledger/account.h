#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "library/common/paths.h"
#include "library/index/index_file.h"
#include "platform/files/counted_file.h"

namespace torvanek {

inline constexpr int account_number_width = 6;

/// Leads from an account to its balances in one division and profit centre.
struct BudgetSlot {
    Text<2> division;
    Text<2> profit_center;
    /// In `GLBUDGET`. Below 1 the slot is not used.
    Integer budget_record;

    bool serves(std::string_view wanted_division, std::string_view wanted_profit_center) const {
        return division == wanted_division && profit_center == wanted_profit_center;
    }
};

/// An account of the general ledger.
struct Account {
    Text<6> account_number;
    Text<30> description;
    Text<1> account_type;
    Reserved<1> reserved_1;
    /// Goes into a posted charge line.
    Text<1> account_flag;
    Reserved<1> reserved_2;
    Text<1> statement_type;
    Reserved<8> reserved_3;
    std::array<BudgetSlot, 34> budget_slots;

    bool allowed_on_charges() const { return account_type == "R"; }
    bool counts_as_sales() const { return account_flag == "S"; }

    /// Its balance starts afresh with every fiscal year.
    bool on_income_statement() const { return statement_type == "I"; }
};
static_assert(sizeof(Account) == 253);

struct GLACCTS : CountedFile<Account> {
    explicit GLACCTS(Station& station, Caller caller = Caller::current())
        : CountedFile(open_data_file(station, "GLACCTS", sizeof(Account), other_files_refer_to_it, caller)) {}
};

/// The accounts in the order of their numbers.
struct GLINDEX : IndexFile {
    explicit GLINDEX(Station& station, Caller caller = Caller::current())
        : IndexFile(open_data_file(station, "GLINDEX", account_number_width + sizeof(Integer),
                                   "it indexes GLACCTS", caller),
                    account_number_width) {
        check_not_emptied(
            *this, "the company has accounts",
            [&] { return counts_records<GLACCTS>(station, "GLACCTS", caller); }, caller);
    }
};

std::optional<Numbered<Account>> find_account(const GLINDEX& glindex, const GLACCTS& glaccts,
                                              std::string_view account_number,
                                              Caller caller = Caller::current());

/// Which other slot will do when an account has none for the division and profit centre.
enum class SlotFallback {
    /// Posting a charge line.
    none,
    /// Entering a charge line: the first of the division, else of the profit centre, else the first of all.
    nearest,
    /// The lines that posting adds: the first of the profit centre, else the first of all.
    same_profit_center,
    /// Deposits: the account's one slot, when it has no more.
    only_slot,
};

std::optional<BudgetSlot> find_budget_slot(const Account& account, std::string_view division,
                                           std::string_view profit_center, SlotFallback fallback);

}  // namespace torvanek
