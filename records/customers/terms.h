#pragma once

#include <optional>

#include "library/common/paths.h"
#include "platform/files/counted_file.h"
#include "records/tables.h"

namespace torvanek {

/// Terms of payment. Customers and documents name them by their number, from 1.
struct Terms {
    Text<12> description;
    /// For payment within `discount_days` of the invoice date.
    Single discount_percent;
    Integer discount_days;
    Integer net_days;
    Reserved<2> reserved;
};
static_assert(sizeof(Terms) == 22);

/// Founding writes its record 1 even when it has no terms.
struct ARTERM : CountedFile<Terms> {
    explicit ARTERM(Station& station, Caller caller = Caller::current());
};

/// Nothing for 0, and for a number that is not on file.
inline std::optional<Terms> find_terms(const ARTERM& arterm, int terms_number) {
    return table_entry(arterm, terms_number);
}

}  // namespace torvanek
