#pragma once

#include <array>
#include <optional>

#include "library/common/paths.h"
#include "platform/files/counted_file.h"
#include "records/tables.h"

namespace torvanek {

enum class PricingMethod {
    none = 0,
    base_price = 1,
    /// The type's price level, less its discount.
    level_with_discount = 2,
    /// The item's level for the quantity, less the type's discount.
    quantity_breaks = 3,
    /// The type's price level, with discount tiers by the amount of the line, by that of the order, and by
    /// the customer's past sales.
    tiers_by_line = 4,
    tiers_by_order = 5,
    tiers_by_sales = 6,
    /// The type's own table of special prices.
    pricing_table = 7,
};

struct DiscountTier {
    Double threshold;
    Single percent;
};

/// How the customers of one type are priced. Customers name it by its number, from 1.
struct CustomerType {
    Text<12> type_name;
    Text<1> pricing_method;
    /// A type with a pricing table keeps `first_special_price` here instead.
    Single discount_percent;
    std::array<DiscountTier, 2> tiers;
    /// "0", the list price, to "4".
    Text<1> price_level;

    PricingMethod method() const;

    /// The start of its chain in `IVSPCUST`; 0 when it has none, as under every other method.
    RecordNumber first_special_price() const;
    void set_first_special_price(RecordNumber record);
};
static_assert(sizeof(CustomerType) == 42);

/// Only founding and the suite's upkeep write it.
struct ARTYPE : CountedFile<CustomerType> {
    explicit ARTYPE(Station& station, Caller caller = Caller::current());
};

/// Nothing for a number that is not on file.
inline std::optional<CustomerType> find_customer_type(const ARTYPE& artype, int type_number) {
    return table_entry(artype, type_number);
}

}  // namespace torvanek
