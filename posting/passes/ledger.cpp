/*
 * Turns the distribution lines of a posting into ledger entries and adds them up in cents. Each
 * line goes through an account lookup and a search for a budget slot, and is then either entered
 * or left out with a reason. Once something has been entered, the receivables items written
 * earlier get the entry number. The source built here gives the ledger entries and the receivables
 * item the same journal data, codes and numbers.
 */
#include "posting/passes/passes.h"

namespace torvanek::posting {
namespace {

std::string description_of(const Posting& posting, bool first_line) {
    if (first_line) return posting.customer_name().str();
    return posting.sale.header.customer_code.str() + (posting.sale.is_credit_note() ? " cr adj " : " inv #") +
           posting.number.str() + ".";
}

/// An entry that goes to another slot says which one it was meant for.
std::string marked(const std::string& description, const AccountKey& wanted, const BudgetSlot& slot) {
    if (slot.serves(wanted.division, wanted.profit_center)) return description;
    const std::string marker = "*" + wanted.division.str() + wanted.profit_center.str() + "*";
    // The description is cut by the marker's length, so that the marker stays whole.
    return left(description, decltype(LedgerEntry::description)::width - length_of(marker)) + marker;
}

void name_entry_number(const ARBKET& arbket, RecordNumber record, float entry_number) {
    Receivable item = arbket.read(record);
    item.source_link.entry_number = entry_number;
    arbket.write(record, item);
}

}  // namespace

// A credit note goes under the fixed `credit_document`, with its own number as the reference. An
// invoice goes under its own number, with the cheque number as the reference.
PostingSource Posting::source() const {
    const bool credit = sale.is_credit_note();
    return {.journal = sale.paid_at_posting() ? Journal::cash : Journal::sales,
            .ar_type = credit ? ReceivableType::credit_note : ReceivableType::invoice,
            .date = sale.answers.date,
            .customer_code = sale.header.customer_code.str(),
            .bill_to_code = sale.header.bill_to().str(),
            .invoice_number = std::string(credit ? credit_document : number.view()),
            .reference = credit ? number.str() : trim_right(sale.answers.cheque_number)};
}

LedgerResult post_ledger(const Posting& posting, LedgerPosting& ledger,
                         const std::vector<RecordNumber>& items) {
    const Books& books = posting.books;
    const auto& lines = posting.figures.distribution.lines;
    posting.progress.begin(Pass::ledger);

    LedgerResult result;
    double debits_left_out = 0;
    for (const DistributionLine& line : lines) {
        const AccountKey& key = line.key;
        const std::string number = key.account_number.trimmed();
        posting.progress.account_reached(key.account_number);
        const double amount = posting.sale.with_sign(FNROUND(line.amount, books.rules.amount_decimals));
        // Keeps only the first reason, and sums only debits.
        const auto leave_out = [&](const std::string& why) {
            if (result.left_out.empty()) result.left_out = why;
            if (amount > 0) add_cents(debits_left_out, cents(amount));
        };
        const auto& account = books.account(key.account_number);
        if (!account) {
            leave_out("account " + number + " is not on file");
            continue;
        }
        // Charge lines are searched without a fallback. Other lines may land in another slot,
        // which `marked` then shows.
        const auto slot =
            find_budget_slot(account->fields, key.division, key.profit_center,
                             line.is_charge ? SlotFallback::none : SlotFallback::same_profit_center);
        if (!slot) {
            leave_out("account " + number + " takes no entries for division " + key.division.str() +
                      " and profit centre " + key.profit_center.str());
            continue;
        }

        // The customer's name belongs to the first distribution line, not the first one entered.
        // If that line is left out, no entry carries the name.
        ledger.post(account->fields, *slot, amount,
                    marked(description_of(posting, &line == lines.data()), key, *slot));
        // Rounding the sum instead would make a cent of two half cents that cancel each other.
        add_cents(result.balance, cents(amount));
    }
    // With no entry at all, the books would hold the receivables side of the posting alone.
    if (!ledger.posted_any()) {
        // Lines of 100.00 and -100.00 that are both left out would otherwise give a balance of 0.
        // This gives 100.00, which the caller treats as out of balance.
        result.balance = debits_left_out;
        return result;
    }
    for (const RecordNumber record : items) name_entry_number(books.arbket, record, ledger.entry_number());
    return result;
}

}  // namespace torvanek::posting
