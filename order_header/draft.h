#pragma once

#include <optional>
#include <string>
#include <vector>

#include "library/shared_block.h"
#include "order_header/tables.h"
#include "records/orders/documents.h"

namespace torvanek::order_header {

/// The header that is being entered, with what is known of its customer.
struct Draft {
    /// The values on the screen. A new document has no number until it is saved.
    DocumentHeader header;
    /// The stored document as it was read; nothing for a new one.
    std::optional<Document> opened;
    /// Those that the user may choose from.
    std::vector<Document> open_documents;

    Customer customer;
    bool new_customer = false;
    /// The customer that pays, when it is another one.
    std::optional<Customer> bill_to;
    /// A new customer's bill-to was found since the date was asked, so its address was passed over.
    bool bill_to_looked_up = false;
    /// Whichever of the two was consulted last: its type is checked, and its second-tax rate offered.
    Customer consulted;

    /// The customer's comment, shown beside the document's.
    std::string note;
    /// That of the header's division and profit centre.
    float default_tax1_rate = 0;
    /// Out of date, so that the customer is read afresh when it is chosen again.
    bool spent = false;
};

struct Address {
    std::string name, line1, line2, line3, postal_code;
};

Address address_of(const Customer& customer);
Address ship_to_address(const DocumentHeader& header);
void set_ship_to_address(DocumentHeader& header, const Address& address);
void set_bill_to_address(DocumentHeader& header, const Address& address);

/// Any other code is an exemption.
bool charges_tax1(const DocumentHeader& header);
bool charges_tax2(const DocumentHeader& header);

/// What a customer that is not on file begins with. Its first-tax code follows the division.
Customer new_customer_defaults(const SHAREDBLOCK& shared, const Tables& tables, const Text<6>& code);

/// Takes the customer's tax codes, second-tax rate, currency, terms, sales rep, carrier, delivery and note.
void take_sales_terms(Draft& draft, const Customer& customer);

/// `take_sales_terms` of the draft's own customer, with the rates that its tax codes call for.
void take_own_sales_terms(Draft& draft);

/// Fills the header as for a new document of the draft's customer. The bill-to, the purchase order's
/// number and the comment stay.
void fill_defaults(Draft& draft, const SHAREDBLOCK& shared);

/// Puts a stored document into the header, with the addresses that its customers have now.
void load_document(Draft& draft, const DocumentHeader& stored, const SHAREDBLOCK& shared);

/// Whether the addresses come from the customer file, and so are not asked for.
bool is_regular_customer(const Draft& draft, const SHAREDBLOCK& shared);

}  // namespace torvanek::order_header
