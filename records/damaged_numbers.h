#pragma once

#include <string>
#include <string_view>

#include "records/customers/customer.h"
#include "records/items/item.h"
#include "records/orders/document_header.h"
#include "records/orders/document_line.h"

namespace torvanek {

// Where order entry takes a customer, an item or a stored document, it finds first whether each figure that
// it works with is a number, so that damage is named by its file, record and field.

/// The stored value, or error 63 when it is not a number: "ARCUSTS.RND is damaged: the balance of record 8
/// is not a number."
template <class Value>
Value number_in(const RecordFile& file, RecordNumber record, std::string_view field,
                const Stored<Value>& stored, Caller caller = Caller::current()) {
    if (!stored.is_number())
        file.damaged(
            "the " + std::string(field) + " of record " + std::to_string(record) + " is not a number",
            caller);
    return stored.value();
}

/// What header entry takes from a customer: the credit limit and the second-tax rate. The balance is
/// posting's alone.
void check_numbers(const ARCUSTS& arcusts, const Numbered<Customer>& customer,
                   Caller caller = Caller::current());

/// Every figure of an item, which line entry works with.
void check_numbers(const INVENTOR& inventor, const Numbered<Item>& item, Caller caller = Caller::current());

/// What header entry shows of a stored document: its tax rates. The rest is line entry's and posting's.
void check_numbers(const IVTOP& ivtop, const Numbered<DocumentHeader>& document,
                   Caller caller = Caller::current());

/// What line entry takes of a stored document's header besides its tax rates: the overall discount.
void check_discount_numbers(const IVTOP& ivtop, const Numbered<DocumentHeader>& document,
                            Caller caller = Caller::current());

/// The figures of a line of a document that line entry works with when it opens the document. Its saving
/// writes the extension and the second-tax base anew, and keeps what posting puts on back order.
void check_numbers(const IVBODY& ivbody, const Numbered<DocumentLine>& line,
                   Caller caller = Caller::current());

/// Only what an item has committed and back-ordered, which the saving and the deleting of an order move.
void check_commitments(const INVENTOR& inventor, const Numbered<Item>& item,
                       Caller caller = Caller::current());

}  // namespace torvanek
