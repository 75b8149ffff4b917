#pragma once

#include <optional>
#include <string>
#include <vector>

#include "library/common/paths.h"
#include "platform/files/counted_file.h"

namespace torvanek {

/// One row of the pricing table of a bill-to customer or of a customer type. All the tables of one owner
/// share a chain, and the order of the chain settles ties between rows.
struct SpecialPrice {
    /// Or `every_ship_to`, as always in a type's table.
    Text<6> ship_to_code;
    /// The bill-to's code, or `type_owner_code`.
    Text<6> owner_code;
    /// Or `every_division`, `every_profit_center`.
    Text<2> division;
    Text<2> profit_center;
    Text<3> product_line_pattern;
    /// Both ends are in the range.
    Text<12> from_item;
    Text<12> to_item;
    Single minimum_qty;
    /// The quoted price; 0 for none.
    Double special_price;
    Single discount_percent;
    /// For each unit.
    Double discount_amount;
    /// "0" to "4", or blank.
    Text<1> price_level;
    Integer next_record;

    /// A free record keeps its place in the chain, for the owner's next save.
    bool is_free() const { return is_free_marker(owner_code); }
    void mark_free() { owner_code = free_marker(owner_code.width); }
};
static_assert(sizeof(SpecialPrice) == 70);

struct IVSPCUST : CountedFile<SpecialPrice> {
    explicit IVSPCUST(Station& station, Caller caller = Caller::current())
        : CountedFile(
              open_data_file(station, "IVSPCUST", sizeof(SpecialPrice), other_files_refer_to_it, caller)) {}
};

/// "TYPE07" for type 7.
Text<6> type_owner_code(int type_number);

/// The live rows of the chain that starts at an owner's `first_special_price`, in chain order.
std::vector<Numbered<SpecialPrice>> special_prices(const IVSPCUST& ivspcust, RecordNumber first,
                                                   Caller caller = Caller::current());

/// What is being priced.
struct PricedItem {
    /// Nothing in a type's chain, whose rows serve every ship-to.
    std::optional<Text<6>> ship_to_code;
    Text<2> division;
    Text<2> profit_center;
    Text<12> item_code;
    Text<3> product_line;
};

/// When the row covers the item, whatever the quantity: the number of "?" in its pattern.
std::optional<int> wildcards_if_covered(const SpecialPrice& row, const PricedItem& item);

/// Whose pricing table: a bill-to's for one ship-to code, or a type's, which is the whole of its chain.
struct PricingTable {
    RecordNumber first_special_price = 0;
    /// Nothing for a type.
    std::optional<Text<6>> ship_to_code;

    bool holds(const SpecialPrice& row) const {
        return !row.is_free() && (!ship_to_code || row.ship_to_code == *ship_to_code);
    }
};

/// The table's rows in their order.
std::vector<SpecialPrice> read_pricing_table(const IVSPCUST& ivspcust, const PricingTable& table);

/// Makes `rows` the table's rows, inside an update that holds `IVSPCUST`; none deletes it. They take the
/// chain's free records in chain order before any is appended. Returns the start of the chain, which the
/// caller stores with an owner that had none. Throws `FileFull`.
[[nodiscard]] RecordNumber write_pricing_table(const IVSPCUST& ivspcust, const PricingTable& table,
                                               const std::vector<SpecialPrice>& rows);

}  // namespace torvanek
