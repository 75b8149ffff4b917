#pragma once

#include <bit>
#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "records/items/item_files.h"
#include "reports/frame/pages.h"
#include "reports/frame/remembered.h"

// What the two pricing reports have in common.

namespace torvanek::pricing {

/// What the reports print of an item.
struct ItemFacts {
    Text<35> description;
    Text<8> bin_location;
    double list_price = 0;
    double average_cost = 0;
};

/// Gives nothing for an item that is deleted, or in neither the index nor the overflow list.
using ItemFinder = reports::Remembered<std::optional<ItemFacts>>;
ItemFinder item_finder(Station& station);

struct SortKey {
    std::string text;
    RecordNumber record = 0;
};

bool in_order(const std::vector<SortKey>& keys);

/// Sorts by `text` as `SPIHEAPS` does, down to the order in which it leaves equal keys.
void sort_keys(std::vector<SortKey>& keys);

/// The text of a column's figure, made once for each value that the column prints: the rows of a price file
/// repeat a few quantities, discounts and prices many times over. A text depends on the value alone, so the
/// texts stay true however the files change meanwhile.
template <class Number>
class FigureTexts {
public:
    explicit FigureTexts(std::string (*text_of)(Number)) : text_of_(text_of) {}

    const std::string& operator()(Number number) {
        // By the bits, which tell apart what prints apart, such as 0 and -0.
        const auto bits = std::bit_cast<Bits>(number);
        const auto known = texts_.find(bits);
        return known != texts_.end() ? known->second : texts_.emplace(bits, text_of_(number)).first->second;
    }

private:
    using Bits = std::conditional_t<sizeof(Number) == sizeof(std::uint64_t), std::uint64_t, std::uint32_t>;

    std::string (*text_of_)(Number);
    std::unordered_map<Bits, std::string> texts_;
};

/// `progress` goes on row 20, from `column`.
reports::PrintRun print_run(int column, std::string_view progress);

}  // namespace torvanek::pricing
