/*
 * Overwrites two neighbouring links inside a stored customer record, addressing the file by byte
 * instead of by record.
 */
#include "records/customers/first_order.h"

#include <cstddef>

#include "records/customers/customer.h"

namespace torvanek {
namespace {

struct OrderLinks {
    Integer first_order;
    Integer removal_work_link;
};
// One write covers both links, so they must adjoin in the record.
static_assert(offsetof(Customer, removal_work_link) == offsetof(Customer, first_order) + sizeof(Integer));

}  // namespace

void write_first_order(Station& station, RecordNumber customer_record, RecordNumber first_order) {
    // With records of one byte, a write can begin anywhere.
    const RecordFile bytes = open_data_file(station, "ARCUSTS", 1, other_files_refer_to_it);
    // For record 3 this is 2 * 350 + 307 = 1007 bytes, and the write begins at byte 1008.
    const auto before = (customer_record - 1) * sizeof(Customer) + offsetof(Customer, first_order);
    // The link left out of the initializer becomes 0.
    bytes.write_as(static_cast<RecordNumber>(before + 1), OrderLinks{.first_order = first_order});
}

}  // namespace torvanek
