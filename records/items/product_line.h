#pragma once

#include <optional>
#include <string>
#include <vector>

#include "library/common/paths.h"
#include "platform/files/counted_file.h"
#include "records/tables.h"

namespace torvanek {

struct ProductLine {
    Text<3> product_line;
    Text<30> description;
};
static_assert(sizeof(ProductLine) == 33);

/// Only founding and the suite's upkeep write it.
struct INPRLINE : CountedFile<ProductLine> {
    explicit INPRLINE(Station& station, Caller caller = Caller::current());
};

/// The description of the first entry with this code in `read_table(inprline)`.
inline std::optional<std::string> product_line_name(const std::vector<ProductLine>& table,
                                                    const Text<3>& code) {
    for (const ProductLine& entry : table) {
        if (entry.product_line == code) return entry.description.trimmed();
    }
    return std::nullopt;
}

}  // namespace torvanek
