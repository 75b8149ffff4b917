#pragma once

#include <vector>

#include "library/station.h"
#include "records/prices/special_price.h"
#include "records/wildcards.h"

namespace torvanek::pricing {

/// Whose table: a bill-to's for one ship-to code, or a customer type's.
struct TableOwner {
    Text<6> code;
    Text<6> ship_to_code = every_ship_to;
    /// One of these two is 0.
    RecordNumber billto_record = 0;
    int type_number = 0;

    bool is_type() const { return type_number > 0; }
};

/// Where all the rows of a table apply, once it is saved.
struct TableScope {
    Text<2> division;
    Text<2> profit_center;
};

enum class TableOutcome {
    done,
    /// The bill-to is gone, or the type no longer prices by a table. Nothing was written.
    owner_changed,
};

std::vector<SpecialPrice> LoadPricingRows(Station& station, const TableOwner& owner);

/// The rows that have a pattern and both items.
std::vector<SpecialPrice> CompactPricingRows(std::vector<SpecialPrice> rows);

/// Each is one update. Saving throws `FileFull`.
[[nodiscard]] TableOutcome SavePricingTable(Station& station, const TableOwner& owner,
                                            const TableScope& scope, std::vector<SpecialPrice> rows);
[[nodiscard]] TableOutcome delete_pricing_table(Station& station, const TableOwner& owner);

}  // namespace torvanek::pricing
