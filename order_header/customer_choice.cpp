/*
 * Builds the draft of a new document from the customer just chosen, points the shared block at
 * that customer and paints the form. `fill_defaults` copies the customer's address and sales terms
 * into the header. For a customer on file the payer is worked out next, since the credit box shows
 * the payer's debt and not the customer's.
 */
#include "order_header/customer_choice.h"

#include "library/firm.h"
#include "library/screen/messages.h"
#include "order_header/credit/credit_summary.h"
#include "order_header/fields/form.h"
#include "order_header/header_screen.h"
#include "records/customers/customer_files.h"
#include "records/damaged_numbers.h"

namespace torvanek::order_header {
namespace {

constexpr std::size_t most_open_documents = 540;

/// Fills in who pays, and returns that customer. One that is not on file has no limit and owes nothing.
Customer resolve_bill_to(Station& station, Draft& draft) {
    SHAREDBLOCK& shared = station.shared;
    const Customer& customer = draft.customer;
    if (customer.is_bill_to()) {
        draft.header.bill_to_code = same_customer;
        shared.billto_record = shared.customer_record;
        return customer;
    }
    draft.header.bill_to_code = customer.bill_to_code;
    const CustomerFiles customers(station);
    const auto payer = find_customer(customers, customer.bill_to_code);
    shared.billto_record = payer ? payer->record : 0;
    if (!payer) return {.terms_number = customer.terms_number, .comment = customer.comment};
    check_numbers(customers.arcusts, *payer);
    // `fill_defaults` sets `consulted` to the customer itself, so this must run after it or the
    // payer would be lost there.
    draft.bill_to = draft.consulted = payer->fields;
    set_bill_to_address(draft.header, address_of(payer->fields));
    return payer->fields;
}

/// Job orders belong to job costing.
std::vector<Document> open_documents(Station& station, const Customer& customer) {
    std::vector<Document> documents = customer_documents(IVTOP(station), customer);
    std::erase_if(documents, [&](const Document& document) {
        const DocumentHeader& header = document.fields;
        // In credit note mode only credit notes stay in the list, otherwise only documents that
        // are not credit notes.
        return !header.is_open() || header.is_job() ||
               header.is_credit_note() != station.shared.credit_note_mode();
    });
    return documents;
}

}  // namespace

std::optional<Draft> begin_draft(Station& station, const Tables& tables, RecordNumber customer_record,
                                 const Job& job) {
    SHAREDBLOCK& shared = station.shared;
    shared.customer_record = customer_record;
    shared.body_record = 0;

    const ARCUSTS arcusts(station);
    Draft draft = {.header = {.po_number = job.po_number, .comment = job.job_name},
                   .customer = arcusts.read(customer_record)};
    check_numbers(arcusts, {customer_record, draft.customer});
    fill_defaults(draft, shared);
    // Blanks the address that `fill_defaults` has just copied, so it cannot come earlier.
    if (firm_of(shared).own_delivery_addresses && shared.existing_order)
        set_ship_to_address(draft.header, {});
    const Customer payer = resolve_bill_to(station, draft);
    Form{station, tables, draft}.show_all();
    show_credit_summary(station, tables, payer);

    draft.open_documents = open_documents(station, draft.customer);
    // A list of 540 still passes and 541 does not. By then the shared block and the screen already
    // show the customer, though the caller gets no draft.
    if (draft.open_documents.size() <= most_open_documents) return draft;
    show_message(station, "Run utility to remove printed invoices.", message_row);
    return {};
}

Draft begin_draft_for_new_customer(Station& station, const Tables& tables, const Text<6>& code) {
    SHAREDBLOCK& shared = station.shared;
    shared.customer_record = shared.billto_record = shared.body_record = 0;

    Draft draft = {.header = {.bill_to_code = code},
                   .customer = new_customer_defaults(shared, tables, code),
                   .new_customer = true};
    fill_defaults(draft, shared);
    clear_credit_summary(station, tables);
    Form{station, tables, draft}.show_all();
    return draft;
}

}  // namespace torvanek::order_header
