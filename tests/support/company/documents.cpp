/*
 * Puts complete documents on file for tests. The four public makers differ only in the status that
 * they pass to add_document, which builds a header from the customer's defaults, has a Draft work
 * out lines and totals, and files the result in one update. The status then decides what follows:
 * stock is committed for an order, and a receivable is entered for a posted document that is not
 * paid. hand_over works from a document already on file and changes only the shared block.
 */
#include "library/common/rounding.h"
#include "records/items/commitments.h"
#include "records/receivables/invoice_series.h"
#include "records/receivables/receivables_chain.h"
#include "tests/support/company.h"
#include "tests/support/company/draft.h"

namespace torvanek {
namespace {

DocumentHeader default_header(const SHAREDBLOCK& shared, const Customer& customer) {
    // Only codes E and C are charged the first tax, at the current division's rate: 8% at Head
    // Office, and 0 for any other code. The second tax's rate comes from the customer.
    const bool pays_tax1 = customer.tax1_code == "E" || customer.tax1_code == "C";
    return {.customer_code = customer.customer_code,
            .ship_to_name = customer.name,
            .ship_to_address_line1 = customer.address_line1,
            .ship_to_address_line2 = customer.address_line2,
            .ship_to_address_line3 = customer.address_line3,
            .ship_to_postal_code = customer.postal_code,
            .bill_to_code = customer.is_bill_to() ? same_customer : customer.bill_to_code.view(),
            .division = shared.current_division,
            .profit_center = shared.current_profit_center,
            .order_date = shared.accounting_date,
            .po_date = shared.accounting_date,
            .ship_date = shared.accounting_date,
            .tax1_code = customer.tax1_code,
            .tax1_rate = pays_tax1 ? shared.division_tax1_rate : 0,
            .tax2_code = customer.tax2_code,
            .tax2_rate = customer.tax2_rate,
            .currency = customer.currency,
            .terms_number = customer.terms_number,
            .salesrep_code = customer.salesrep_code,
            .ship_via = customer.ship_via,
            .delivery_terms = customer.delivery_terms};
}

void address_bill(DocumentHeader& header, const Customer& bill_to) {
    header.bill_to_name = bill_to.name;
    header.bill_to_address_line1 = bill_to.address_line1;
    header.bill_to_address_line2 = bill_to.address_line2;
    header.bill_to_address_line3 = bill_to.address_line3;
    header.bill_to_postal_code = bill_to.postal_code;
}

void mark_posted(DocumentHeader& header, const ARINVNUM& arinvnum) {
    // Throws when the division and profit centre have no invoice series.
    auto [record, series] = find_invoice_series(arinvnum, header.division, header.profit_center).value();
    // The number is taken before the series moves on. From a series at 5001 the document gets
    // 5001, and the series is written back to continue after it. Without the write the next
    // document would get the same number.
    header.invoice_number = std::to_string(series.next_number());
    header.invoice_date = header.order_date;
    header.job_backorder_flag = "N";
    // A cash sale counts as paid at once, which later keeps it out of the receivables.
    header.paid_flag = header.bill_to() == cash_customer ? "Y" : "N";
    series.continue_after(series.next_number());
    arinvnum.write(record, series);
}

Receivable receivable_for(const DocumentHeader& posted) {
    const bool credit = posted.is_credit_note();
    const int sign = credit ? -1 : 1;
    return {.customer_code = posted.customer_code,
            .bill_to_code = posted.bill_to(),
            .division = posted.division,
            .terms_number = posted.terms_number,
            .currency = posted.currency,
            .transaction_date = posted.invoice_date,
            .transaction_type = credit ? ReceivableType::credit_note : ReceivableType::invoice,
            .document_number = credit ? credit_document : posted.invoice_number.view(),
            .po_number = posted.po_number,
            .reference = credit ? posted.invoice_number.view() : "",
            .amount = sign * posted.document_total,
            .source_link = {.source_tag = SourceLink::single_posting},
            .description = posted.comment,
            .salesrep_code = posted.salesrep_code,
            .line_total = sign * posted.lines_discounted};
}

}  // namespace

RecordNumber Company::order(std::string_view customer_code, const std::vector<NewLine>& lines,
                            const Adjust& adjust) {
    return add_document(DocumentStatus::order, customer_code, lines, adjust);
}

RecordNumber Company::credit_note(std::string_view customer_code, const std::vector<NewLine>& lines,
                                  const Adjust& adjust) {
    return add_document(DocumentStatus::credit_note, customer_code, lines, adjust);
}

RecordNumber Company::invoice(std::string_view customer_code, const std::vector<NewLine>& lines,
                              const Adjust& adjust) {
    return add_document(DocumentStatus::invoice, customer_code, lines, adjust);
}

RecordNumber Company::posted_credit_note(std::string_view customer_code, const std::vector<NewLine>& lines,
                                         const Adjust& adjust) {
    return add_document(DocumentStatus::posted_credit_note, customer_code, lines, adjust);
}

RecordNumber Company::add_document(DocumentStatus status, std::string_view customer_code,
                                   const std::vector<NewLine>& new_lines, const Adjust& adjust) {
    const CustomerFiles customers(station_);
    const ItemFiles items(station_);
    const ARBKET arbket(station_);
    const ARINVNUM arinvnum(station_);
    const IVTOP ivtop(station_);
    const IVBODY ivbody(station_);
    const INSERIAL inserial(station_);
    // Held until the commit at the end, so that number, lines, header, stock and receivable go on
    // file together. An exception on the way skips the commit.
    Update update(station_.files, {customers.arcusts, arbket, items.inventor, ivtop, ivbody, arinvnum});

    DocumentHeader header = default_header(station_.shared, customer(customer_code));
    // Set before the header is asked below what kind of document it is. Posted documents take a
    // number here as well, besides the one from the invoice series.
    header.status = status;
    (header.is_credit_note() ? header.credit_note_number : header.order_number) =
        std::to_string(take_order_number(customers.arcusts, ivtop, inserial, 0));
    // Looks up the code as the header holds it. For DEPOT that is ACME, whose address is copied; a
    // customer who is its own bill-to has same_customer there.
    if (const auto bill_to = find_customer(customers, header.bill_to_code))
        address_bill(header, bill_to->fields);
    if (header.is_posted()) mark_posted(header, arinvnum);
    // Runs after the defaults, the invoice number and the paid flag are set, so it can replace
    // them. The series was already chosen by then: a division set here does not change which one
    // gave the number.
    if (adjust) adjust(header);

    Draft draft(station_, header);
    for (const NewLine& line : new_lines) draft.add(line);
    // An order without lines gets no totals. A posted document gets them even when empty, first as
    // entered and then as posted.
    if (!new_lines.empty() || header.is_posted()) draft.total_as_entered();
    if (header.is_posted()) draft.total_as_posted();

    // The lines are filed before the header, which leads to the first of them; live_lines below
    // finds them again through that header.
    append_lines(ivbody, draft.header, draft.lines);
    const RecordNumber record =
        append_document(ivtop, customers.arcusts, customer_record(customer_code), draft.header);
    if (header.is_order()) commit_lines(items, live_lines(ivbody, draft.header));
    // Here bill_to() is asked, which also answers for a customer who is its own bill-to. The item
    // goes into the chain of that customer, not of the one who ordered.
    if (const auto bill_to = find_customer(customers, header.bill_to());
        bill_to && header.is_posted() && header.paid_flag != "Y") {
        insert_receivable(arbket, customers.arcusts, bill_to->record, receivable_for(draft.header));
    }
    update.commit();
    return record;
}

void Company::hand_over(RecordNumber document_record) {
    const DocumentHeader header = document(document_record);
    const CustomerFiles customers(station_);
    const auto ship_to = find_customer(customers, header.customer_code);
    const auto bill_to = find_customer(customers, header.bill_to());

    SHAREDBLOCK& shared = station_.shared;
    shared.set_calling_program("OEHD");
    shared.run_mode = header.is_credit_note() ? "CN" : "IV";
    shared.order_record = document_record;
    // A customer who is no longer on file is handed over as record 0.
    shared.customer_record = ship_to ? ship_to->record : 0;
    shared.billto_record = bill_to ? bill_to->record : 0;
    shared.body_record = 0;
    shared.existing_order = true;
    // Cleared before the early return, so that the balance of an earlier document does not stay
    // behind when there is no bill-to.
    shared.customer_balance = 0;
    if (!bill_to) return;
    // Credit notes count as negative: 120.00 and -50.00 give 70.00. Rounding at each step keeps
    // binary residue from building up along the chain.
    for (const Receivable& item : receivables(header.bill_to()))
        shared.customer_balance = FNROUND(shared.customer_balance + item.amount, 2);
}

}  // namespace torvanek
