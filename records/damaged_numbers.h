#pragma once

#include "records/customers/customer.h"
#include "records/items/item.h"

namespace torvanek {

// Order entry works with every figure of a customer and of an item: where it takes one for a document, it
// finds first whether each of them is a number, so that damage is named by its file, record and field.

/// Error 63 for the first figure of the record that is not a number: "ARCUSTS.RND is damaged: the balance
/// of record 8 is not a number."
void check_numbers(const ARCUSTS& arcusts, const Numbered<Customer>& customer,
                   Caller caller = Caller::current());
void check_numbers(const INVENTOR& inventor, const Numbered<Item>& item, Caller caller = Caller::current());

/// The same for only what an item has committed and back-ordered, which the saving and the deleting of an
/// order move.
void check_commitments(const INVENTOR& inventor, const Numbered<Item>& item,
                       Caller caller = Caller::current());

}  // namespace torvanek
