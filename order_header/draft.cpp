/*
 * Keeps a draft's header in step with the customers behind it, by copying addresses and sales
 * terms from customer to header and working out the tax rates from the codes. `fill_defaults` does
 * this for a new document and `load_document` for a stored one. Both read `draft.customer`, which
 * has to be filled in beforehand, and `load_document` also uses `draft.bill_to` when there is one.
 */
#include "order_header/draft.h"

#include "library/firm.h"

namespace torvanek::order_header {
namespace {

// The ship-to address of such a document is its own: `load_document` leaves it as stored, and
// `is_regular_customer` says no, so that it is asked for.
bool keeps_delivery_address(const DocumentHeader& header, const SHAREDBLOCK& shared) {
    return header.is_cash() || header.has_new_ship_to() || firm_of(shared).own_delivery_addresses;
}

std::string_view default_tax_code(float rate) {
    // A rate of 0 gives "N/A", which `charges_tax1` and `charges_tax2` do not count as taxable by
    // itself; a rate of 5 gives "E".
    return rate > 0 ? "E" : "N/A";
}

}  // namespace

Address address_of(const Customer& customer) {
    return {customer.name.str(), customer.address_line1.str(), customer.address_line2.str(),
            customer.address_line3.str(), customer.postal_code.str()};
}

Address ship_to_address(const DocumentHeader& header) {
    return {header.ship_to_name.str(), header.ship_to_address_line1.str(), header.ship_to_address_line2.str(),
            header.ship_to_address_line3.str(), header.ship_to_postal_code.str()};
}

void set_ship_to_address(DocumentHeader& header, const Address& address) {
    header.ship_to_name = address.name;
    header.ship_to_address_line1 = address.line1;
    header.ship_to_address_line2 = address.line2;
    header.ship_to_address_line3 = address.line3;
    header.ship_to_postal_code = address.postal_code;
}

void set_bill_to_address(DocumentHeader& header, const Address& address) {
    header.bill_to_name = address.name;
    header.bill_to_address_line1 = address.line1;
    header.bill_to_address_line2 = address.line2;
    header.bill_to_address_line3 = address.line3;
    header.bill_to_postal_code = address.postal_code;
}

bool charges_tax1(const DocumentHeader& header) {
    return header.tax1_code == "E" || header.tax1_code == "C";
}

bool charges_tax2(const DocumentHeader& header) {
    return header.tax2_code == "E" || header.prices_include_tax2();
}

Customer new_customer_defaults(const SHAREDBLOCK& shared, const Tables& tables, const Text<6>& code) {
    const std::string& country = shared.country_code;
    // The customer starts out paying for itself. The first-tax code is left blank here, because
    // `take_own_sales_terms` derives it from the draft's rate. Country codes "B" and "C" serve as
    // the currency too, and any other country gets "U".
    return {.customer_code = code,
            .bill_to_code = code,
            .salesrep_code = tables.sales_reps.empty() ? "" : tables.sales_reps.front().code,
            .customer_type = 1,
            .terms_number = 1,
            .tax2_code = default_tax_code(shared.division_tax2_rate),
            .tax2_rate = shared.division_tax2_rate,
            .statement_option = "2",
            .currency = country == "B" || country == "C" ? country : "U",
            .delivery_terms = "PPC"};
}

void take_sales_terms(Draft& draft, const Customer& customer) {
    // The header's first-tax rate is not touched here; `take_own_sales_terms` sets it afterwards
    // from the code.
    DocumentHeader& header = draft.header;
    header.tax1_code = customer.tax1_code;
    header.tax2_code = customer.tax2_code;
    header.tax2_rate = customer.tax2_rate;
    header.currency = customer.currency;
    header.terms_number = customer.terms_number;
    header.salesrep_code = customer.salesrep_code;
    header.ship_via = customer.ship_via;
    header.delivery_terms = customer.delivery_terms;
    draft.note = customer.comment.trimmed();
    draft.consulted = customer;
}

void take_own_sales_terms(Draft& draft) {
    DocumentHeader& header = draft.header;
    // Must come before the copy below, which carries the code into the header.
    if (draft.new_customer) draft.customer.tax1_code = default_tax_code(draft.default_tax1_rate);
    take_sales_terms(draft, draft.customer);
    // Reads the codes that were copied just above. With a default rate of 7, code "E" gives 7 and
    // "N/A" gives 0.
    header.tax1_rate = charges_tax1(header) ? draft.default_tax1_rate : 0;
    if (!charges_tax2(header)) header.tax2_rate = 0;
}

void fill_defaults(Draft& draft, const SHAREDBLOCK& shared) {
    DocumentHeader& header = draft.header;
    header.customer_code = draft.customer.customer_code;
    header.division = shared.current_division;
    header.profit_center = shared.current_profit_center;
    header.order_date = header.po_date = header.ship_date = shared.accounting_date;
    set_ship_to_address(header, address_of(draft.customer));
    header.new_ship_or_weight = "";
    // `take_own_sales_terms` works from this rate, so it has to be set before that call.
    draft.default_tax1_rate = shared.division_tax1_rate;
    take_own_sales_terms(draft);
}

void load_document(Draft& draft, const DocumentHeader& stored, const SHAREDBLOCK& shared) {
    // Replaces the whole header, so the current addresses can only be put in afterwards.
    draft.header = stored;
    if (!keeps_delivery_address(stored, shared))
        set_ship_to_address(draft.header, address_of(draft.customer));
    // When the customer pays for itself `bill_to` is empty, and the stored bill-to address stays.
    if (draft.bill_to) set_bill_to_address(draft.header, address_of(*draft.bill_to));
}

bool is_regular_customer(const Draft& draft, const SHAREDBLOCK& shared) {
    return !draft.new_customer && shared.job_record == 0 && !keeps_delivery_address(draft.header, shared);
}

}  // namespace torvanek::order_header
