#pragma once

#include "library/common/paths.h"
#include "platform/files/counted_file.h"
#include "records/coded.h"

namespace torvanek {

enum class StockMovement { sale = 1, sales_return = 2 };

/// One stock line of a posted document, for the inventory module to process. It is in two chains, its item's
/// and its customer's.
struct InventoryTransaction {
    Text<12> item_code;
    Text<2> location;
    Coded<StockMovement> transaction_type;
    Text<2> source_code;
    Text<6> customer_code;
    Text<30> customer_name;
    Text<6> transaction_date;
    /// In stock units: negative for a sale.
    Single quantity;
    Double unit_price;
    Single discount_percent;
    Double unit_cost;
    Double spare_amount;
    Single conversion_factor;
    /// The line's `total_multiplier`.
    Single second_factor;
    Reserved<4> second_factor_rest;
    Reserved<12> reserved_1;
    Text<35> description;
    RightText<6> document_number;
    Text<7> po_number;
    Reserved<12> reserved_2;
    Single gl_entry_number;
    Text<3> salesrep_code;
    Long next_for_item;
    Long next_for_customer;
    Long spare_link;
    Reserved<5> reserved_3;
};
static_assert(sizeof(InventoryTransaction) == 200);

struct INBKET : CountedFile<InventoryTransaction, CountHeader<Long, sizeof(InventoryTransaction)>> {
    explicit INBKET(Station& station, Caller caller = Caller::current())
        : CountedFile(open_data_file(station, "INBKET", sizeof(InventoryTransaction), other_files_refer_to_it,
                                     caller),
                      Counted::all_records) {}
};

}  // namespace torvanek
