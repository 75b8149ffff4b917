/*
 * Edits the rows of one pricing table in a paged grid. `draw_pricing_grid` paints the empty frame
 * and has to run first, because `PricingGridLoop` needs the page column it returns. The loop runs
 * a `PricingGrid` on its own copy of the rows and returns the edited ones; nothing is stored here.
 * `TableGrid` drives the editing and calls the overrides below to show a row, ask for its cells
 * and move between pages.
 */
#include "pricing/customer_tables/pricing_grid.h"

#include "dialogs/catalogues.h"
#include "library/common/rounding.h"
#include "library/index/key_order.h"
#include "library/screen/screen_text.h"
#include "pricing/grids/table_grid.h"
#include "pricing/grids/table_prompts.h"
#include "records/items/item.h"
#include "records/wildcards.h"

namespace torvanek::pricing {
namespace {

constexpr GridPages pages = {.top_row = 5, .lines = 17, .overlap = Overlap::first_line};

constexpr GridCell amount_cell(int column) {
    return {.column = column,
            .length = 10,
            .kind = CellKind::double_number,
            .picture = "#######.##",
            .all_decimals = true};
}

// The cell columns have to agree with the widths given to `SPGDBODY`: the quantity fills columns
// 36 to 43, the border stands at 44 and the price begins at 45.
constexpr GridCell pattern_cell = {.column = 3, .length = 3, .upper = true, .exits = Exits::fields};
constexpr GridCell from_item_cell = {.column = 9, .length = item_code_width};
constexpr GridCell to_item_cell = {.column = 23, .length = item_code_width};
constexpr GridCell quantity_cell = {.column = 36, .length = 8, .kind = CellKind::single_number};
constexpr GridCell price_cell = amount_cell(45);
constexpr GridCell percent_cell = {.column = 57, .length = 6, .kind = CellKind::single_number};
constexpr GridCell discount_cell = amount_cell(65);
constexpr GridCell level_cell = {.column = 77, .length = 1, .upper = true};

constexpr double highest_quantity = 99'999;
constexpr double highest_percent = 100;

class PricingGrid final : public TableGrid<SpecialPrice> {
public:
    // Opens the grid on its last page. 16 rows give 16 / 17 + 1 = 1 page and 17 rows give 2.
    // `count()` can be used for this because the base class, which takes over the rows, is built
    // before the members.
    PricingGrid(Station& station, int page_column, const Text<2>& division, std::vector<SpecialPrice> rows)
        : TableGrid(station, pages, page_column, std::move(rows)),
          items_(item_catalogue(station)),
          division_(division),
          page_count_(count() / pages.lines + 1) {
        cursor().go_to_page(page_count_);
    }

private:
    void show_row(const SpecialPrice& row, int screen_row) override {
        show_cell(station(), pattern_cell, screen_row, row.product_line_pattern.view());
        show_cell(station(), from_item_cell, screen_row, row.from_item.view());
        show_cell(station(), to_item_cell, screen_row, row.to_item.view());
        show_cell(station(), quantity_cell, screen_row, row.minimum_qty.value());
        show_cell(station(), price_cell, screen_row, row.special_price.value());
        show_cell(station(), percent_cell, screen_row, row.discount_percent.value());
        show_cell(station(), discount_cell, screen_row, row.discount_amount.value());
        show_cell(station(), level_cell, screen_row, row.price_level.view());
    }

    FirstCell ask_first_cell(SpecialPrice& row) override {
        // Entering rows can carry the cursor past the highest page known so far; the limit for
        // Page Down then rises with it.
        page_count_ = std::max(page_count_, cursor().page());
        const auto [pattern, key] = ask_text(pattern_cell, row.product_line_pattern,
                                             "Enter product line, use '?' as wild card indicator.");
        // A blank pattern leaves the row as it was, and the false in the result tells the grid
        // that the cell was not filled.
        if (!is_blank(pattern)) row.product_line_pattern = pattern;
        return {!is_blank(pattern), key};
    }

    bool ask_other_cells(SpecialPrice& row) override {
        // The start item has no lower limit, while the end item may not sort below the start item,
        // so a range cannot run backwards. Giving up either one gives up the row before any number
        // is asked.
        if (!ask_item(from_item_cell, row.from_item, {}) ||
            !ask_item(to_item_cell, row.to_item, row.from_item))
            return false;
        row.minimum_qty = ask_number(quantity_cell, row.minimum_qty, highest_quantity);
        row.special_price = ask_number(price_cell, row.special_price, highest_amount);
        row.discount_percent = ask_number(percent_cell, row.discount_percent, highest_percent);
        // A row has either a discount percentage or a discount amount. The test is made on two
        // decimals: 0.004 counts as 0, so the amount is still asked, while 0.01 sets the amount to
        // 0 and skips the question.
        if (FNROUNDCVS(row.discount_percent, 2) > 0) {
            row.discount_amount = 0;
            show_cell(station(), discount_cell, cursor().screen_row(), 0.0);
        } else {
            row.discount_amount = ask_number(discount_cell, row.discount_amount, highest_amount);
        }
        // A quoted price leaves no use for a price level, so the level becomes 0 without being
        // asked.
        row.price_level = row.special_price > 0 ? "0" : ask_level(row.price_level);
        return true;
    }

    bool keeps_left_row(bool is_new) const override { return is_new; }

    bool move(Key key) override {
        // Page Down is held to `page_count_` here; all other keys move as in `TableGrid`.
        if (key != key_page_down) return TableGrid::move(key);
        if (cursor().page() >= page_count_) return false;
        cursor().go_to_page(cursor().page() + 1);
        return true;
    }

    void rearranged(Key key) override {
        cursor().go_to_page(cursor().page());
        // Apart from the constructor, this is the one place where the page count can fall, as
        // asking for a first cell only raises it. With 50 rows left it is (2 + 50 - 1) / 17 + 1 =
        // 4.
        if (key == key_delete_line) page_count_ = (count() / pages.lines + count() - 1) / pages.lines + 1;
    }

    Entry ask_text(const GridCell& cell, std::string_view offered, std::string_view help) {
        blank_row(station(), message_row);
        show_centred(station(), message_row, help);
        Entry entry = edit_text(station(), cell, cursor().screen_row(), offered);
        blank_row(station(), message_row);
        return entry;
    }

    std::string ask_level(std::string_view offered) {
        // `refuse` is the step of the loop, so it runs only after a wrong answer. The cell holds
        // one character, which makes the search a test for a blank or a digit from 0 to 4.
        for (;; refuse()) {
            const Entry level =
                ask_text(level_cell, offered, "Price to be retrieved from product price level 0 to 4.");
            if (contains(" 01234", level.text)) return level.text;
        }
    }

    /// Esc gives the row up only when there is no item to finish it with.
    bool ask_item(const GridCell& cell, Text<12>& item, const Text<12>& lowest) {
        for (;;) {
            // An item is taken only if it is found and does not sort below `lowest`; with a start
            // item of B200, B100 is refused even though it exists. An accepted item ended with a
            // key other than Enter is stored and offered again, so only Enter moves on.
            const LookupEntry entry = look_up_item(cell, item);
            if (entry.key == key_escape && !has_item_from(lowest)) return false;
            if (entry.found() && entry.code >= lowest.view()) {
                item = entry.code;
                if (entry.key == key_enter) return true;
            } else {
                refuse();
            }
        }
    }

    LookupEntry look_up_item(const GridCell& cell, std::string_view offered) {
        constexpr int box_column = 22;
        station().screen.print({message_row, box_column}, "[" + blanks(items_.description.width) + "]");
        const LookupField field = {.at = {cursor().screen_row(), cell.column},
                                   .description_at = {message_row, box_column + 1}};
        // Outside the setting for every division, the lookup is given the table's own division.
        // The message row is blanked afterwards to remove the description and its brackets.
        LookupEntry entry = division_ == every_division
                                ? SPSCROLL(station(), items_, field, offered)
                                : SPSCROIN(station(), items_, field, division_, offered);
        blank_row(station(), message_row);
        return entry;
    }

    bool has_item_from(std::string_view lowest) const {
        const MergedIndex index = {keyed_by_location(INDEX(station()))};
        const KeyOrder items(index, [&](const IndexEntry& entry) {
            // An index key counts for a division when it ends in that division's code; a table for
            // every division takes any key. This keeps Esc in `ask_item` in step with the items
            // that the lookup is asked for.
            return division_ == every_division || entry.key.ends_with(division_.view());
        });
        return items.at_or_above(lowest).has_value();
    }

    const Catalogue items_;
    const Text<2> division_;
    /// The highest page that Page Down reaches.
    int page_count_;
};

}  // namespace

PricingHeading draw_pricing_grid(Station& station) {
    clear_screen(station);
    const std::vector<int> columns =
        SPGDBODY(station, {.body_rows = pages.lines,
                           .heading_line = {.headings = {"Bill       ", "Ship       ", "Division    ",
                                                         "Profit Center    ", "Page   "}},
                           .columns = {{"Line ", 5},
                                       {"Start Product", 13},
                                       {"End Product", 13},
                                       {"Quantity", 8},
                                       {"Price", 10},
                                       {"Disc. %", 8},
                                       {"Disc. Amt", 10},
                                       {"P.L", 3}}});
    // The columns come back in the order of the headings above, so a heading that is added or
    // moved there has to be followed here.
    return {columns[0], columns[1], columns[2], columns[3], columns[4]};
}

std::vector<SpecialPrice> PricingGridLoop(Station& station, const PricingHeading& heading,
                                          const Text<2>& division, std::vector<SpecialPrice> rows) {
    return PricingGrid(station, heading.page, division, std::move(rows)).edit();
}

}  // namespace torvanek::pricing
