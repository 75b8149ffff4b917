#pragma once

#include <string_view>

#include "library/common/paths.h"
#include "platform/files/counted_file.h"
#include "records/coded.h"

namespace torvanek {

enum class SerialStatus {
    invoiced = 1,
    credited = 2,
    in_stock = 3,
    /// The inventory module tells two kinds of stock apart; either can be sold.
    other_stock = 10,
    on_order = 11,
    on_credit_note = 12,
};

/// The module that wrote a serial record.
inline constexpr std::string_view serial_from_inventory = "IN";
inline constexpr std::string_view serial_from_order_entry = "IV";
inline constexpr std::string_view serial_from_point_of_sale = "PS";

/// A serial or lot number of an item, in stock or on a document.
struct SerialRecord {
    Text<12> item_code;
    Text<2> location;
    Text<16> serial_number;
    /// A second key, such as a size or a colour.
    Text<16> grid_column;
    Text<6> customer_code;
    /// On a credit note, its number.
    RightText<6> order_number;
    RightText<6> invoice_number;
    Text<7> po_number;
    /// Both are negative on an order and positive on a credit note.
    Single order_qty;
    Single invoiced_qty;
    /// These three belong to the inventory module.
    Double extra_value_1;
    Double extra_value_2;
    Double extra_value_3;
    Text<6> transaction_date;
    Coded<SerialStatus> serial_status;
    Text<2> source_code;
    /// The item's next record.
    Long next_serial;
    Reserved<3> reserved;

    /// A free record keeps its place in the item's chain, to be used again.
    bool is_free() const { return is_free_marker(serial_number); }
    void mark_free() { serial_number = free_marker(serial_number.width); }

    bool is_in_stock() const {
        return source_code == serial_from_inventory &&
               (serial_status == SerialStatus::in_stock || serial_status == SerialStatus::other_stock);
    }
    bool is_from_a_sale() const {
        return source_code == serial_from_order_entry || source_code == serial_from_point_of_sale;
    }
};
static_assert(sizeof(SerialRecord) == 120);

struct INSERIAL : CountedFile<SerialRecord, CountHeader<Long, sizeof(SerialRecord)>> {
    explicit INSERIAL(Station& station, Caller caller = Caller::current())
        : CountedFile(
              open_data_file(station, "INSERIAL", sizeof(SerialRecord), other_files_refer_to_it, caller)) {}
};

}  // namespace torvanek
