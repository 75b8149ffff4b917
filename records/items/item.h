#pragma once

#include <algorithm>
#include <array>

#include "library/common/paths.h"
#include "library/index/index_file.h"
#include "platform/files/counted_file.h"

namespace torvanek {

inline constexpr int item_code_width = 12;
inline constexpr int location_width = 2;
inline constexpr int highest_price_level = 4;

struct PriceLevel {
    Double price;
    /// The quantity from which the level applies under break pricing; 0 for never.
    Single break_qty;
};

/// An item at one stock location.
struct Item {
    Text<12> item_code;
    Text<2> location;
    Text<35> description;
    Text<3> product_line;
    Text<2> unit_of_measure;
    /// What the lines of open orders ship.
    Single committed_qty;
    Text<12> substitute_item;
    Double list_price;
    /// Levels 1 to 4. For duty rebates, the price of level 4 is the unit duty.
    std::array<PriceLevel, highest_price_level> levels;
    /// For duty rebates, its first character is the origin: "D" domestic, "I" imported.
    Text<8> bin_location;
    Text<6> supplier_code;
    Text<12> vendor_item_code;
    Reserved<2> spare_1;
    Single minimum_qty;
    Reserved<6> spare_2;
    /// Layer A is the older stock, layer B the newer.
    Double layer_a_cost;
    /// "E" added to the price, "I" included in it, anything else not taxed.
    Text<1> tax2_flag;
    /// "E" taxed, anything else not.
    Text<1> tax1_flag;
    Text<1> item_type;
    Reserved<4> spare_3;
    /// What the lines of open orders do not ship.
    Single backordered_qty;
    /// On purchase orders.
    Single on_order_qty;
    Single layer_a_qty;
    Double layer_b_cost;
    Single layer_b_qty;
    Reserved<12> spare_4;
    /// The prices are for this many units: see `pricing_unit`.
    Double price_multiplier;
    /// The item's record in the `INSALE` file of each fiscal year; 0 for none.
    std::array<Integer, 3> sales_record_year;
    /// For one unit.
    Double federal_tax_amount;
    Text<1> conversion_flag;
    Single conversion_factor;
    /// In `INBKET`.
    Long first_transaction;
    Long last_transaction;
    /// In `INSERIAL`.
    Long first_serial;
    Reserved<2> reserved;

    /// Deleted, though an index may still lead to it.
    bool is_free() const { return is_free_marker(item_code); }

    /// False for a service, whose quantities are neither committed nor moved.
    bool keeps_stock() const { return item_type != "S"; }

    /// Each of its lines is asked for a conversion factor.
    bool is_conversion_item() const { return conversion_flag == "Y"; }

    double pricing_unit() const { return std::max(price_multiplier.value(), 1.0); }

    /// Level 0 is the list price. A level that does not exist has the price 0.
    double price_at_level(int level) const {
        if (level < 0 || level > highest_price_level) return 0;
        return level == 0 ? list_price : levels.at(static_cast<std::size_t>(level) - 1).price;
    }

    float on_hand() const { return layer_a_qty + layer_b_qty; }

    /// What is left once the open orders are shipped and the purchases have come in.
    float available() const { return on_hand() - committed_qty + on_order_qty; }
};
static_assert(sizeof(Item) == 256);

/// Record 1 of `INVENTOR`.
struct InventoryControl {
    Integer record_count;
    /// The location of every item where only one is kept; may be blank.
    Text<2> single_location;
    Reserved<7> spare;
    Text<1> vendor_code_index_flag;
    Text<1> serial_tracking;
    Integer serial_grid_rows;
    Integer serial_grid_columns;
    Reserved<239> reserved;

    bool tracks_serials() const { return serial_tracking == "Y"; }

    /// The size of the serial grid, at least 1 by 1.
    int grid_rows() const { return grid_side(serial_grid_rows); }
    int grid_columns() const { return grid_side(serial_grid_columns); }

    static constexpr int longest_grid_side = 1024;
    static int grid_side(int stored) { return stored >= 1 && stored <= longest_grid_side ? stored : 1; }
};

struct INVENTOR : CountedFile<Item, InventoryControl> {
    explicit INVENTOR(Station& station, Caller caller = Caller::current())
        : CountedFile(open_data_file(station, "INVENTOR", sizeof(Item), other_files_refer_to_it, caller)) {}
};

inline constexpr int item_index_length = item_code_width + location_width + sizeof(Integer);

/// The item index, sorted by item code and location. As opened, it compares the item code alone.
struct INDEX : IndexFile {
    explicit INDEX(Station& station, Caller caller = Caller::current())
        : IndexFile(open_data_file(station, "INDEX", item_index_length, "it indexes INVENTOR", caller),
                    item_code_width) {
        check_not_emptied(
            *this, "the company has items",
            [&] { return counts_records<INVENTOR>(station, "INVENTOR", caller); }, caller);
    }
};

/// The items added since, in no order. Only special pricing reads it.
struct INVOVER : IndexFile {
    explicit INVOVER(Station& station, Caller caller = Caller::current())
        : IndexFile(open_data_file(station, "INVOVER", item_index_length, "it indexes INVENTOR", caller),
                    item_code_width) {}
};

/// An item index that compares the item code and the location behind it.
inline IndexFile keyed_by_location(const IndexFile& index) {
    return index.with_key_width(item_code_width + location_width);
}

}  // namespace torvanek
