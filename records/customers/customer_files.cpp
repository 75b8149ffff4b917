/*
 * Finds customers by code through a sorted index backed by an overflow index, and adds new ones.
 * Both indexes lead to a record number, with which the record itself is read. An addition writes
 * the record into its bill-to's chain first, then the overflow entry that points to it, then the
 * header count.
 */
#include "records/customers/customer_files.h"

#include <tuple>

#include "records/chains.h"

namespace torvanek {

std::optional<Numbered<Customer>> find_customer(const CustomerFiles& customers, const Text<6>& code,
                                                Caller caller) {
    Search search = SPEBINRY(customers.arindex, code, caller);
    // `add_customer` writes no entry to the sorted index, so a customer added there is found by
    // this second search.
    if (!search.found) search = SPELNEAR(customers.arover, code, caller);
    if (!search.found) return std::nullopt;
    return Numbered<Customer>{search.record, customers.arcusts.read(search.record, caller)};
}

MergedIndex customer_index(const CustomerFiles& customers, Caller caller) {
    return {customers.arindex, SPREADOV(customers.arover, caller)};
}

std::vector<Numbered<Customer>> customers_billed_to(const ARCUSTS& arcusts, RecordNumber billto_record,
                                                    Caller caller) {
    return live_chain(arcusts, billto_record, &Customer::next_same_bill_to, caller);
}

bool overflow_is_full(const AROVER& arover) {
    constexpr int overflow_capacity = 200;
    return arover.count() >= overflow_capacity;
}

AddedCustomer add_customer(const CustomerFiles& customers, const Customer& customer) {
    using enum AddedCustomer::Outcome;
    // A deleted customer that an index still leads to counts as on file too. Both refusals come
    // before the first write, so `record` stays 0.
    if (find_customer(customers, customer.customer_code)) return {code_on_file};
    if (overflow_is_full(customers.arover)) return {overflow_full};

    // A customer that pays for itself is not found, and so starts a chain of its own.
    const auto bill_to = find_customer(customers, customer.bill_to_code);
    std::ignore = append_to_chain(customers.arcusts, bill_to ? bill_to->record : 0,
                                  &Customer::next_same_bill_to, {customer});
    const RecordNumber record = newest_record(customers.arcusts);
    customers.arover.append({customer.customer_code.str(), record});

    // Read after the append, so that writing the header back cannot undo a change that the append
    // made to it.
    CustomerControl control = customers.arcusts.header();
    control.second_count += 1;
    customers.arcusts.write_header(control);
    return {added, record};
}

}  // namespace torvanek
