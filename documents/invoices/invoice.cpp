/*
 * Collects the header, terms, firm settings and customer preferences that decide how an invoice is
 * worded.
 */
#include "documents/invoices/invoice.h"

#include "records/customers/customer_files.h"

namespace torvanek::documents {

Invoice invoice_of(Station& station, const DocumentHeader& header) {
    SHAREDBLOCK& shared = station.shared;
    const CustomerFiles customers(station);
    // A customer not on file is replaced by an empty one, so printing goes on.
    const auto [record, customer] =
        find_customer(customers, header.customer_code).value_or(Numbered<Customer>{});
    shared.customer_record = record;

    const Firm firm = firm_of(shared);
    // French needs the firm's French texts and either a cash sale or territory QUE. If list prices
    // are on request, the customer's comment must contain PRINT LIST.
    return {.header = header,
            .terms = find_terms(ARTERM(station), header.terms_number),
            .firm = firm,
            .country_code = shared.country_code,
            .gst_registration_number = customers.arcusts.header().gst_registration_number.trimmed(),
            .credit_note_mode = shared.credit_note_mode(),
            .french = firm.french_texts && (header.is_cash() || customer.territory_code == "QUE"),
            .shows_list_prices = !firm.list_prices_on_request || contains(customer.comment, "PRINT LIST")};
}

}  // namespace torvanek::documents
