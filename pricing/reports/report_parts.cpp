#include "pricing/reports/report_parts.h"

#include <algorithm>

#include "library/common/rounding.h"
#include "records/items/cost_layers.h"

namespace torvanek::pricing {
namespace {

/// 0 without stock: a cost that no stock stands behind says nothing about a margin.
double cost_of_stock(const Item& item) {
    const auto [a, b] = cost_layers(item);
    const double value = FNROUND(a.quantity * a.cost + b.quantity * b.cost, 2);
    const double quantity = a.quantity + b.quantity;
    return quantity > 0 ? FNROUND(value / quantity, 2) : 0;
}

}  // namespace

ItemFinder item_finder(Station& station) {
    return ItemFinder([items = ItemFiles(station), overflow = SPREADOV(INVOVER(station))](
                          std::string_view code) -> std::optional<ItemFacts> {
        const auto found = find_item_anywhere(items, overflow, code);
        if (!found || found->fields.item_code != code) return {};
        const Item& item = found->fields;
        return ItemFacts{item.description, item.bin_location, item.list_price, cost_of_stock(item)};
    });
}

bool in_order(const std::vector<SortKey>& keys) {
    return std::ranges::is_sorted(keys, {}, &SortKey::text);
}

reports::PrintRun print_run(int column, std::string_view progress) {
    constexpr int row = 20;
    return {.ready_row = row,
            .progress_at = {row, column},
            .progress = progress,
            .cancel_column = 57,
            .cancel_line = reports::short_cancel_line};
}

}  // namespace torvanek::pricing
