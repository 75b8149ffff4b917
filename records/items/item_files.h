#pragma once

#include <optional>

#include "records/items/item.h"

namespace torvanek {

/// The items with their sorted index, and how the company keeps its stock locations.
struct ItemFiles {
    explicit ItemFiles(Station& station, Caller caller = Caller::current());

    /// Where the lines of a document of this division take their stock from.
    Text<2> stock_location(const Text<2>& division) const { return single_location.value_or(division); }

    INDEX index;
    INVENTOR inventor;
    /// Nothing when items are kept by location, as they also are while the inventory names no single one.
    std::optional<Text<2>> single_location;
};

/// The item of a line: `location` counts only when items are kept by location.
std::optional<Numbered<Item>> find_item(const ItemFiles& items, const Text<12>& code, const Text<2>& location,
                                        Caller caller = Caller::current());

/// The item at this very location, and at any location, however they are kept.
std::optional<Numbered<Item>> find_item_at(const ItemFiles& items, const Text<12>& code,
                                           const Text<2>& location, Caller caller = Caller::current());
std::optional<Numbered<Item>> find_item_anywhere(const ItemFiles& items, const Text<12>& code,
                                                 Caller caller = Caller::current());

/// The same, looking in an overflow list (`SPREADOV` of `INVOVER`) when the sorted index has no such item.
std::optional<Numbered<Item>> find_item_anywhere(const ItemFiles& items, const OverflowList& overflow,
                                                 const Text<12>& code, Caller caller = Caller::current());

}  // namespace torvanek
