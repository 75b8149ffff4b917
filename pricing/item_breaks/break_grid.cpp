/*
 * Edits the quantity breaks of one item in a grid with a quantity and a price in each row.
 * `TableGrid` runs the loop over rows and pages and asks for the final confirmation, while
 * `BreakGrid` supplies the drawing and the questions for a row. The grid must be drawn first,
 * since that yields the heading columns that `edit_breaks` needs.
 */
#include "pricing/item_breaks/break_grid.h"

#include "library/common/rounding.h"
#include "library/screen/screen_text.h"
#include "pricing/grids/table_grid.h"

namespace torvanek::pricing {
namespace {

constexpr GridPages pages = {.top_row = 6, .lines = 16, .overlap = Overlap::line_above};

constexpr GridCell quantity_cell = {.column = 16,
                                    .length = 10,
                                    .kind = CellKind::single_number,
                                    .picture = "###,###.##",
                                    .exits = Exits::fields,
                                    .as_typed = true,
                                    .zero_decimals = 5};
constexpr GridCell price_cell = {.column = 54,
                                 .length = 12,
                                 .kind = CellKind::double_number,
                                 .picture = "#,###,###.##",
                                 .as_typed = true,
                                 .zero_decimals = 5};

// Fills the six whole places of the quantity's picture. 999,999.50 is already refused.
constexpr double highest_quantity = 999'999;

class BreakGrid final : public TableGrid<PriceBreak> {
public:
    BreakGrid(Station& station, int page_column, std::vector<PriceBreak> rows)
        : TableGrid(station, pages, page_column, std::move(rows)) {
        // Opens at the first free row: with 20 breaks, on the page that holds row 21. The minimum
        // keeps the row within the grid when there is no free one.
        cursor().go_to_page(cursor().page_of(std::min(count() + 1, most_rows())));
    }

private:
    void show_row(const PriceBreak& row, int screen_row) override {
        show_cell(station(), quantity_cell, screen_row, row.break_qty.value());
        show_cell(station(), price_cell, screen_row, row.break_price.value());
    }

    FirstCell ask_first_cell(PriceBreak& row) override {
        const auto [quantity, key] =
            edit_number(station(), quantity_cell, cursor().screen_row(), row.break_qty);
        // A refused quantity leaves the row as it was. The key is still handed back, so a cursor
        // key can leave the cell even then.
        const bool accepted = quantity > 0 && quantity <= highest_quantity;
        if (accepted) row.break_qty = quantity;
        return {accepted, key};
    }

    bool ask_other_cells(PriceBreak& row) override {
        // A price of 0 is accepted. Once the quantity stands, the price has to be answered, so the
        // row is never given up here.
        row.break_price = ask_number(price_cell, row.break_price, highest_amount);
        return true;
    }

    // A changed quantity in an existing row is kept when the cursor moves away. A new row is
    // stored only after its price has been entered.
    bool keeps_left_row(bool is_new) const override { return !is_new; }
};

}  // namespace

BreakHeading draw_break_grid(Station& station) {
    clear_screen(station);
    const std::vector<int> columns = SPGDBODY(
        station, {.body_rows = pages.lines + 1,
                  .heading_line = {.headings = {"Division    ", "Inventory             ", "Page   "}},
                  .columns = {{"Quantity Over", 38}, {"Price", 38}}});
    return {columns[0], columns[1], columns[2]};
}

std::optional<std::vector<PriceBreak>> edit_breaks(Station& station, const BreakHeading& heading,
                                                   std::vector<PriceBreak> rows) {
    if (std::ssize(rows) >= most_breaks) return std::nullopt;
    rows = BreakGrid(station, heading.page, std::move(rows)).edit();
    // Both figures must round to zero or less at four decimals. A row with quantity 0 and price 5
    // stays, while one with 0.00004 and 0 goes.
    std::erase_if(rows, [](const PriceBreak& row) {
        return FNROUNDCVS(row.break_qty, 4) <= 0 && FNROUNDCVD(row.break_price, 4) <= 0;
    });
    return rows;
}

}  // namespace torvanek::pricing
