#pragma once

#include <string>
#include <string_view>

#include "records/customers/customer.h"
#include "records/items/item.h"

namespace torvanek {

// Where order entry takes a customer or an item for a document, it finds first whether each figure that it
// works with is a number, so that damage is named by its file, record and field.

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

/// Only what an item has committed and back-ordered, which the saving and the deleting of an order move.
void check_commitments(const INVENTOR& inventor, const Numbered<Item>& item,
                       Caller caller = Caller::current());

}  // namespace torvanek
