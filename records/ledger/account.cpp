/*
 * Looks up a ledger account by its number and picks the budget slot that a division and profit
 * centre lead to. An exact match wins under every fallback; only without one does the fallback
 * decide which other used slot will do, if any.
 */
#include "records/ledger/account.h"

#include <vector>

namespace torvanek {
namespace {

/// Only a charge line that is being entered can take a slot that names no division and no profit centre.
std::vector<BudgetSlot> used_slots(const Account& account, bool nameless_too) {
    std::vector<BudgetSlot> slots;
    for (const BudgetSlot& slot : account.budget_slots) {
        if (slot.budget_record > 0 && (nameless_too || !slot.serves("", ""))) slots.push_back(slot);
    }
    return slots;
}

}  // namespace

std::optional<Numbered<Account>> find_account(const GLINDEX& glindex, const GLACCTS& glaccts,
                                              std::string_view account_number, Caller caller) {
    const Search search = SPEBINRY(glindex, Text<account_number_width>(account_number), caller);
    if (!search.found) return std::nullopt;
    return Numbered<Account>{search.record, glaccts.read(search.record, caller)};
}

std::optional<BudgetSlot> find_budget_slot(const Account& account, std::string_view division,
                                           std::string_view profit_center, SlotFallback fallback) {
    // Only `nearest` lets nameless slots in; for the other fallbacks they do not exist, so they do
    // not add to the count that `only_slot` tests either.
    const auto slots = used_slots(account, fallback == SlotFallback::nearest);
    for (const BudgetSlot& slot : slots) {
        if (slot.serves(division, profit_center)) return slot;
    }
    if (slots.empty() || fallback == SlotFallback::none) return std::nullopt;
    if (fallback == SlotFallback::only_slot)
        return slots.size() == 1 ? std::optional(slots.front()) : std::nullopt;

    // With slots 01/10 and 02/20 and 01/20 wanted, `nearest` takes the first by its division,
    // while `same_profit_center` skips this loop's match and takes the second.
    for (const BudgetSlot& slot : slots) {
        if (fallback == SlotFallback::nearest && slot.division == division) return slot;
    }
    for (const BudgetSlot& slot : slots) {
        if (slot.profit_center == profit_center) return slot;
    }
    return slots.front();
}

}  // namespace torvanek
