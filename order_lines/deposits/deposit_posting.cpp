/*
 * Saves a deposit on an order, either as a new payment or as the use of an earlier one. Both
 * functions open an update, read the order again and stop if it no longer matches the copy read
 * before the user's questions. A new payment then goes to the ledger, the bill-to's receivables
 * and the order, in that order. The checks stand before the first write, and the commit comes
 * last, so that the files change together.
 */
#include "order_lines/deposits/deposit_posting.h"

#include "library/common/rounding.h"
#include "library/dates/fiscal_periods.h"
#include "platform/files/update.h"
#include "records/ledger/ledger_posting.h"
#include "records/ledger/special_accounts.h"
#include "records/receivables/receivables_chain.h"

namespace torvanek::order_lines {
namespace {

struct LedgerPlace {
    Account account;
    BudgetSlot slot;
};

// Posting needs both an account and its budget slot for the order's division and profit center. If
// either is missing the result is empty, and the caller refuses the deposit.
std::optional<LedgerPlace> find_place(Station& station, std::string_view account_number,
                                      const DocumentHeader& order) {
    const auto account = find_account(GLINDEX(station), GLACCTS(station), account_number);
    if (!account) return {};
    const auto slot =
        find_budget_slot(account->fields, order.division, order.profit_center, SlotFallback::only_slot);
    if (!slot) return {};
    return LedgerPlace{account->fields, *slot};
}

PostingSource source_of(const DocumentHeader& order, const NewDeposit& deposit) {
    return {.journal = Journal::cash,
            .ar_type = ReceivableType::deposit,
            .date = deposit.date,
            .customer_code = order.customer_code.str(),
            .bill_to_code = order.bill_to().str(),
            .invoice_number = std::string(credit_document),
            .reference = deposit.cheque_number};
}

// The amount is negative because a deposit is a credit to the customer; the deposit list turns the
// sign back. Type, date and cheque number must agree with those given to the ledger in source_of.
Receivable receivable_of(const DocumentHeader& order, const NewDeposit& deposit, float entry_number) {
    return {.customer_code = order.customer_code,
            .bill_to_code = order.bill_to(),
            .division = order.division,
            .terms_number = order.terms_number,
            .currency = order.currency,
            .transaction_date = deposit.date,
            .transaction_type = ReceivableType::deposit,
            .document_number = credit_document,
            .po_number = order.po_number,
            .reference = deposit.cheque_number,
            .amount = -deposit.amount,
            .source_link = {entry_number, SourceLink::deposits},
            .description = "Deposit for order " + order.order_number.trimmed() + ".",
            .salesrep_code = order.salesrep_code};
}

}  // namespace

DepositOutcome post_deposit(Station& station, const Document& order, const NewDeposit& deposit) {
    const int period = fiscal_period(station.shared, deposit.date);
    // Period 0 means that the date belongs to no fiscal period. This is settled first because the
    // ledger file below is opened for a period.
    if (period == 0) return DepositOutcome::cannot_post;

    const RecordNumber billto_record = station.shared.billto_record;
    const GLBUDGET glbudget(station);
    const GLBKET glbket(station, period);
    const ARCUSTS arcusts(station);
    const ARBKET arbket(station);
    const IVTOP ivtop(station);
    Update update(station.files, {glbudget, glbket, arcusts, arbket, ivtop});

    auto header = reread_unchanged_document(ivtop, order);
    if (!header) return DepositOutcome::order_changed;
    const auto bank = find_place(station, deposit.bank_account, *header);
    const auto deposits = find_place(station, read_special_accounts(GLSPACCT(station)).deposits, *header);
    if (!bank || !deposits) return DepositOutcome::cannot_post;
    // The deposit list tells deposits apart by reference, so a second credit under the same cheque
    // number would run together with the first.
    if (credit_on_file(arbket, arcusts.read(billto_record), deposit.cheque_number)) {
        return DepositOutcome::reference_on_file;
    }

    const std::string description =
        "Deposit '" + header->customer_code.trimmed() + "' order " + header->order_number.trimmed() + ".";
    LedgerPosting posting(glbudget, glbket, source_of(*header, deposit));
    // The two entries cancel out: for a deposit of 250.00 the bank gets 250.00 and the deposits
    // account -250.00.
    posting.post(bank->account, bank->slot, deposit.amount, description);
    posting.post(deposits->account, deposits->slot, -deposit.amount, description);
    // Follows the ledger posting because the receivable carries its entry number as the link back.
    insert_receivable(arbket, arcusts, billto_record,
                      receivable_of(*header, deposit, posting.entry_number()));
    // This amount on the order is what later stops a second deposit from being taken.
    header->deposit_or_restocking = deposit.amount;
    ivtop.write(order.record, *header);
    update.commit();
    return DepositOutcome::saved;
}

// The money was booked when the deposit was first taken, so ledger and receivables stay as they
// are and the order alone is in the update.
DepositOutcome apply_deposit(Station& station, const Document& order, double amount) {
    const IVTOP ivtop(station);
    Update update(station.files, {ivtop});
    auto header = reread_unchanged_document(ivtop, order);
    if (!header) return DepositOutcome::order_changed;
    header->deposit_or_restocking = amount;
    ivtop.write(order.record, *header);
    update.commit();
    return DepositOutcome::saved;
}

double deposit_of(const DocumentHeader& order) {
    return FNROUNDCVD(order.deposit_or_restocking, 2);
}

}  // namespace torvanek::order_lines
