/*
 * Keeps each bill-to customer's receivables as a sorted chain through one file, starting at the
 * customer's record. The lookups read the whole chain, and an insertion appends the item and then
 * changes the one link that leads to it.
 */
#include "records/receivables/receivables_chain.h"

#include <algorithm>

namespace torvanek {
namespace {

bool goes_before(const Receivable& item, const Receivable& other) {
    // An ordinary number also sorts before "CREDIT", as digits come before letters. The strict
    // comparison puts an item behind those with an equal key.
    if (!item.is_credit()) return item.document_number < other.document_number;
    return other.is_credit() && item.reference < other.reference;
}

}  // namespace

std::vector<Numbered<Receivable>> receivables_of(const ARBKET& arbket, const Customer& bill_to,
                                                 Caller caller) {
    return arbket.chain(bill_to.first_receivable_transaction, &Receivable::next_record, caller);
}

bool invoice_on_file(const ARBKET& arbket, const Customer& bill_to, std::string_view invoice_number) {
    return std::ranges::any_of(receivables_of(arbket, bill_to), [&](const auto& item) {
        // The type is tested as well because a payment can carry the number of its invoice.
        return item.fields.transaction_type == ReceivableType::invoice &&
               item.fields.document_number == invoice_number;
    });
}

bool credit_on_file(const ARBKET& arbket, const Customer& bill_to, std::string_view reference) {
    return std::ranges::any_of(receivables_of(arbket, bill_to), [&](const auto& item) {
        return item.fields.is_credit() && item.fields.reference == reference;
    });
}

RecordNumber insert_receivable(const ARBKET& arbket, const ARCUSTS& arcusts, RecordNumber billto_record,
                               Receivable item) {
    Customer bill_to = arcusts.read(billto_record);
    auto chain = receivables_of(arbket, bill_to);
    const auto next =
        std::ranges::find_if(chain, [&](const auto& other) { return goes_before(item, other.fields); });

    // The item gets its own link before it is appended, and only then does another record point to
    // it; 0 ends the chain.
    item.next_record = next == chain.end() ? 0 : next->record;
    const RecordNumber record = arbket.append(item);
    // This also covers an empty chain, where begin and end are the same. Otherwise a predecessor
    // exists: 5002 put between 5001 and 5003 rewrites 5001 only.
    if (next == chain.begin()) {
        bill_to.first_receivable_transaction = record;
        arcusts.write(billto_record, bill_to);
    } else {
        auto& previous = *std::prev(next);
        previous.fields.next_record = record;
        arbket.write(previous.record, previous.fields);
    }
    return record;
}

}  // namespace torvanek
