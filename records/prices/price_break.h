#pragma once

#include <optional>
#include <vector>

#include "library/common/paths.h"
#include "platform/files/counted_file.h"

namespace torvanek {

/// An item's price from a quantity on. The breaks of one division and item make a table, in file order.
struct PriceBreak {
    /// Or `every_division`, which is a table of its own.
    Text<2> division;
    Text<12> item_code;
    Single break_qty;
    Double break_price;

    bool is_free() const { return is_free_marker(item_code); }
    void mark_free() { item_code = free_marker(item_code.width); }
};
static_assert(sizeof(PriceBreak) == 26);

struct IVSPITEM : CountedFile<PriceBreak> {
    explicit IVSPITEM(Station& station, Caller caller = Caller::current())
        : CountedFile(open_data_file(station, "IVSPITEM", sizeof(PriceBreak),
                                     "it holds the special item prices", caller)) {}
};

/// The price of the last break in the file that serves this division and that `quantity` reaches.
std::optional<double> break_price_for(const IVSPITEM& ivspitem, const Text<2>& division,
                                      const Text<12>& item_code, float quantity);

/// Whose table of breaks.
struct BreakTable {
    Text<2> division;
    Text<12> item_code;

    bool holds(const PriceBreak& row) const { return row.division == division && row.item_code == item_code; }
};

std::vector<PriceBreak> read_break_table(const IVSPITEM& ivspitem, const BreakTable& table);

/// Makes the quantities and prices of `rows` the table's, inside an update that holds `IVSPITEM`; none
/// deletes it. They take its own and the free records in file order before any is appended. Throws
/// `FileFull`.
void write_break_table(const IVSPITEM& ivspitem, const BreakTable& table,
                       const std::vector<PriceBreak>& rows);

}  // namespace torvanek
