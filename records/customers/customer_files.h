#pragma once

#include <optional>
#include <vector>

#include "library/index/merged_index.h"
#include "records/customers/customer.h"

namespace torvanek {

/// The customers with their two indexes.
struct CustomerFiles {
    explicit CustomerFiles(Station& station, Caller caller = Caller::current())
        : arindex(station, caller), arover(station, caller), arcusts(station, caller) {}

    ARINDEX arindex;
    AROVER arover;
    ARCUSTS arcusts;
};

/// Looks in the sorted index, then in the overflow as it stands now. What is found may be deleted.
std::optional<Numbered<Customer>> find_customer(const CustomerFiles& customers, const Text<6>& code,
                                                Caller caller = Caller::current());

/// Both indexes as one, for look-up fields and for walks in code order. Customers added later are not in it.
MergedIndex customer_index(const CustomerFiles& customers, Caller caller = Caller::current());

/// The bill-to itself, then the customers that it pays for, without the deleted ones.
std::vector<Numbered<Customer>> customers_billed_to(const ARCUSTS& arcusts, RecordNumber billto_record,
                                                    Caller caller = Caller::current());

/// No more customers can be added here until the receivables module has sorted its index again.
bool overflow_is_full(const AROVER& arover);

struct AddedCustomer {
    enum class Outcome { added, code_on_file, overflow_full };

    Outcome outcome = Outcome::added;
    /// 0 when nothing was written.
    RecordNumber record = 0;
};

/// Adds a customer to the file, the overflow index and the chain of its bill-to, inside an update that holds
/// `AROVER` and `ARCUSTS`. Throws `FileFull`.
[[nodiscard]] AddedCustomer add_customer(const CustomerFiles& customers, const Customer& customer);

}  // namespace torvanek
