/*
 * Books what the customer owes for a document. An unpaid document gets one receivables item and
 * changes the customer's balance; a paid invoice gets an item and a payment beside it, and the
 * balance is left alone. Both kinds of item are inserted by way of the bill-to's record, while the
 * balance belongs to the ship-to's. The record numbers returned let the ledger pass add its entry
 * number later.
 */
#include "posting/passes/passes.h"
#include "records/damaged_numbers.h"
#include "records/receivables/receivables_chain.h"

namespace torvanek::posting {
namespace {

/// The balance is kept on the ship-to's record, in the home currency.
void change_balance(const Posting& posting) {
    const ARCUSTS& arcusts = posting.books.customers.arcusts;
    const double owed = posting.figures.document_total + posting.figures.distribution.exchange_total;
    Customer customer = arcusts.read(posting.customer_record);
    const double balance = number_in(arcusts, posting.customer_record, "balance", customer.balance);
    // The exchange total brings the document to the home currency: on an invoice, a balance of
    // 100.00 with a total of 40.00 and an exchange of 12.00 becomes 152.00.
    customer.balance = cents(FNROUND(balance, 4) + posting.sale.with_sign(owed));
    arcusts.write(posting.customer_record, customer);
}

// The link carries only its source tag at this point, as `post_ledger` fills in the entry number
// once it has entered something.
Receivable receivable_of(const Posting& posting) {
    const Sale& sale = posting.sale;
    const PostingSource source = posting.source();
    return {.customer_code = source.customer_code,
            .bill_to_code = source.bill_to_code,
            .division = sale.header.division,
            .terms_number = sale.header.terms_number,
            .currency = sale.header.currency,
            .transaction_date = source.date,
            .transaction_type = source.ar_type,
            .document_number = source.invoice_number,
            .po_number = sale.header.po_number,
            .reference = source.reference,
            .amount = sale.with_sign(posting.figures.document_total),
            .source_link = {.source_tag = sale.rules.source_tag},
            .description = sale.header.comment,
            .salesrep_code = sale.header.salesrep_code,
            .line_total = sale.with_sign(posting.figures.lines.line_total)};
}

/// A document paid at posting leaves its payment beside it, under the same number and reference.
Receivable payment_of(Receivable invoice, double amount) {
    invoice.transaction_type = ReceivableType::payment;
    invoice.po_number = "";
    // Subtracting from 0 keeps a payment of zero from becoming a negative zero, which plain
    // negation would give.
    invoice.amount = 0 - amount;
    invoice.description = "";
    invoice.line_total = 0;
    return invoice;
}

}  // namespace

std::vector<RecordNumber> post_receivables(const Posting& posting) {
    const Sale& sale = posting.sale;
    const bool records_payment = sale.rules.records_payments && !sale.is_credit_note();
    // A paid credit note always ends here, since payments are recorded for invoices only. The
    // empty list also tells `run_passes` that receivables were passed over.
    if (sale.billed_to_cash() || (sale.answers.paid && !records_payment)) return {};

    posting.progress.begin(Pass::receivables);
    const auto insert = [&](const Receivable& item) {
        return insert_receivable(posting.books.arbket, posting.books.customers.arcusts, posting.billto_record,
                                 item);
    };
    const Receivable item = receivable_of(posting);
    std::vector<RecordNumber> written = {insert(item)};
    if (sale.answers.paid) {
        written.push_back(insert(payment_of(item, posting.figures.payment)));
    } else {
        change_balance(posting);
    }
    return written;
}

}  // namespace torvanek::posting
