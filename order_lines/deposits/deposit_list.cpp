/*
 * Works out from a customer's receivables which deposits still have money left, and formats them
 * for the selection window.
 */
#include "order_lines/deposits/deposit_list.h"

#include "library/common/rounding.h"
#include "library/common/texts.h"
#include "library/dates/dates.h"

namespace torvanek::order_lines {

// Deposits are stored as negative amounts, so the sign is turned: -100.00 opens a deposit of
// 100.00, and a later +30.00 with the same reference leaves 70.00. Items are matched with the
// latest deposit only, so those of one reference must stand together in the chain.
DepositList open_deposits(const std::vector<Numbered<Receivable>>& chain) {
    constexpr std::size_t most_deposits = 270;
    DepositList list;
    const Receivable* previous = nullptr;
    for (const auto& [record, item] : chain) {
        const double amount = -FNROUNDCVD(item.amount, 2);
        const bool new_reference = previous == nullptr || previous->reference != item.reference;
        if (item.transaction_type == ReceivableType::deposit && new_reference) {
            // Used-up deposits count towards the limit too, as they are removed after the loop;
            // the 271st stops the reading.
            list.overflowed = list.deposits.size() == most_deposits;
            if (list.overflowed) break;
            list.deposits.push_back({item.reference, item.customer_code, item.transaction_date, amount});
        } else if (!list.deposits.empty() && list.deposits.back().reference == item.reference) {
            list.deposits.back().remaining = FNROUND(list.deposits.back().remaining + amount, 2);
        }
        previous = &item;
    }
    std::erase_if(list.deposits, [](const OpenDeposit& deposit) { return deposit.remaining <= 0; });
    return list;
}

std::string amount_text(double amount) {
    const std::string text = trim(picture("############.##", amount));
    // "0.50" becomes ".50", while "10.50" stays as it is.
    return text.starts_with("0.") ? text.substr(1) : text;
}

std::string list_row(const OpenDeposit& deposit) {
    return deposit.reference.str() + " " + deposit.customer_code.str() + " " + FNDATEDOTS(deposit.date) +
           " " + FNPADLEFT("$" + amount_text(deposit.remaining), 10);
}

}  // namespace torvanek::order_lines
