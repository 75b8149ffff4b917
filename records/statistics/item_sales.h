#pragma once

#include <array>
#include <string_view>

#include "library/common/paths.h"
#include "platform/files/counted_file.h"

namespace torvanek {

/// A figure for each month of a fiscal year, kept to 2 decimals.
struct MonthlyFigures {
    std::array<Double, periods_per_year> figures;

    /// Month 1 to 12.
    Double& operator()(int month) { return figures.at(month - 1); }
    const Double& operator()(int month) const { return figures.at(month - 1); }
};

/// One item's sales at one location in one fiscal year, less its returns. The item's record leads to it.
struct ItemSales {
    Text<12> item_code;
    Text<2> location;
    MonthlyFigures quantity_month;
    MonthlyFigures sales_month;
    MonthlyFigures cost_month;
    MonthlyFigures spare_block;
    Reserved<2> spare_word;
};
static_assert(sizeof(ItemSales) == 400);

/// The items' sales in the fiscal year of that code. Once an item leads to its record the file is there; the
/// file of a year that no item leads into yet is made.
struct INSALE : CountedFile<ItemSales> {
    INSALE(Station& station, std::string_view year_code, Caller caller = Caller::current());
};

}  // namespace torvanek
