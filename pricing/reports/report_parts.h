#pragma once

#include <optional>
#include <string>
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

/// `progress` goes on row 20, from `column`.
reports::PrintRun print_run(int column, std::string_view progress);

}  // namespace torvanek::pricing
