#pragma once

#include <optional>

#include "records/items/cost_layers.h"
#include "records/items/item_files.h"
#include "reports/frame/remembered.h"

namespace torvanek::reports {

/// What the reports want of an item.
struct ItemStock {
    Text<35> description;
    CostLayers layers;
    float on_order = 0;
};

/// Gives nothing for an item that is deleted or that the sorted index does not hold.
using StockFinder = Remembered<std::optional<ItemStock>>;

inline StockFinder stock_finder(Station& station) {
    return StockFinder([items = ItemFiles(station)](std::string_view code) -> std::optional<ItemStock> {
        const auto item = find_item_anywhere(items, code);
        if (!item || item->fields.is_free()) return std::nullopt;
        return ItemStock{item->fields.description, cost_layers(item->fields), item->fields.on_order_qty};
    });
}

}  // namespace torvanek::reports
