#include "pricing/reports/report_parts.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "library/common/rounding.h"
#include "library/common/sorting.h"
#include "platform/text.h"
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

/// The first `Words * 8` bytes of a text as numbers, which order as the bytes do.
template <int Words>
std::array<std::uint64_t, Words> packed(std::string_view text) {
    std::array<std::uint64_t, Words> words{};
    for (int at = 0; at < length_of(text); ++at) {
        words[at / 8] |= std::uint64_t{static_cast<unsigned char>(text[at])} << (56 - at % 8 * 8);
    }
    return words;
}

/// Sorts keys that are all of one length and at most `Words * 8` bytes long by their packed numbers.
template <int Words>
void sort_packed(std::vector<SortKey>& keys) {
    struct Place {
        std::array<std::uint64_t, Words> key;
        int index = 0;
    };
    std::vector<Place> places;
    places.reserve(keys.size());
    for (const SortKey& key : keys)
        places.push_back({packed<Words>(key.text), static_cast<int>(places.size())});
    SPIHEAPS(places, &Place::key);
    std::vector<SortKey> sorted;
    sorted.reserve(keys.size());
    for (const Place& place : places) sorted.push_back(std::move(keys[place.index]));
    keys = std::move(sorted);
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

void sort_keys(std::vector<SortKey>& keys) {
    // Texts of one length compare as their packed numbers do, and numbers compare at a fraction of the cost.
    // The same heap sort then leaves equal keys in the same order.
    const std::size_t width = keys.empty() ? 0 : keys.front().text.size();
    const bool one_length =
        std::ranges::all_of(keys, [&](const SortKey& key) { return key.text.size() == width; });
    if (!one_length || width > 32) {
        SPIHEAPS(keys, &SortKey::text);
    } else if (width > 24) {
        sort_packed<4>(keys);
    } else if (width > 16) {
        sort_packed<3>(keys);
    } else if (width > 8) {
        sort_packed<2>(keys);
    } else {
        sort_packed<1>(keys);
    }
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
