/*
 * Shows one row of the series grid and takes its entries, with prompts on row 24. The grid calls
 * `edit_division` first, because the key that ends it decides whether the rest of the row is asked
 * at all. `edit_rest_of_row` relies on the division then in the row, which determines the profit
 * centers on offer. Changes go only into the caller's `SeriesRow`; nothing here writes to a file.
 */
#include "utilities/series/series_row.h"

#include "library/grids/grid_cell.h"
#include "library/lookup/division_lists.h"
#include "library/lookup/pick_list.h"
#include "library/screen/screen_text.h"

namespace torvanek::utilities {
namespace {

constexpr int help_row = 24;
constexpr std::string_view any_code = "??";

/// A code with its name beside it.
struct CodeCells {
    GridCell code;
    GridCell name;
};

constexpr CodeCells division_cells = {{.column = 3, .length = 2}, {.column = 7, .length = 29}};
constexpr CodeCells profit_center_cells = {{.column = 38, .length = 2}, {.column = 42, .length = 29}};
constexpr GridCell number_cell = {
    .column = 73, .length = 6, .kind = CellKind::single_number, .picture = "######"};

/// Repeats the pick list until Enter takes a code of the list or "??", or another key ends it.
PickEntry pick_code(Station& station, const PickList& list, const CodeCells& cells, int screen_row,
                    std::string_view offered) {
    const PickField field = {.at = {screen_row, cells.code.column},
                             .description_at = {screen_row, cells.name.column}};
    PickEntry entry = {.code = std::string(offered)};
    do {
        entry = SPISCROL(station, list, field, entry.code);
    } while (entry.key == key_enter && !entry.found() && entry.code != any_code);
    return entry;
}

std::string name_of(const PickList& list, const PickEntry& entry) {
    return entry.found() ? list.at(*entry.index).description : "";
}

PickItem choose_profit_center(Station& station, int screen_row, const InvoiceSeries& series) {
    // All divisions implies all profit centers, so nothing is asked.
    if (series.division_pattern == any_code) return {std::string(any_code), ""};
    const PickList list = profit_center_list(station.shared, series.division_pattern);
    // A division with a single profit center leaves no choice, so that one is taken with its name.
    if (list.size() == 1) return list.front();

    show_centred(station, help_row, "Enter profit center, use '?\?' for all.");
    PickEntry entry = {.code = series.profit_center_pattern.str()};
    // Only Enter gets out of here. Any other key, Esc included, brings the list back with the code
    // typed so far.
    do {
        entry = pick_code(station, list, profit_center_cells, screen_row, entry.code);
    } while (entry.key != key_enter);
    blank_row(station, help_row);
    return {entry.code, name_of(list, entry)};
}

double ask_number(Station& station, int screen_row, float stored) {
    show_centred(station, help_row, "Enter the next invoice number.");
    double number = 0;
    // 0.3 would be shown and given out as invoice 0.
    while (!is_next_invoice_number(number)) {
        // A stored 0, as in a new row, is offered as 1. After a refused number the stored one is
        // offered again, not the refused one. Only the value is looked at, not the key that ended
        // the entry.
        number = edit_number(station, number_cell, screen_row, stored == 0 ? 1 : stored).value;
    }
    blank_row(station, help_row);
    return number;
}

}  // namespace

SeriesRow named_row(const SHAREDBLOCK& shared, const InvoiceSeries& series) {
    const DivisionRecord* pair = find_division(shared, series.division_pattern, series.profit_center_pattern);
    // No record for this pair of codes leaves both names empty.
    if (pair == nullptr) return {series};
    return {series, pair->division_name.str(), pair->profit_center_name.str()};
}

void show_row(Station& station, int screen_row, const SeriesRow& row) {
    show_cell(station, division_cells.code, screen_row, row.series.division_pattern.view());
    show_cell(station, division_cells.name, screen_row, row.division_name);
    show_cell(station, profit_center_cells.code, screen_row, row.series.profit_center_pattern.view());
    show_cell(station, profit_center_cells.name, screen_row, row.profit_center_name);
    show_cell(station, number_cell, screen_row, row.series.next_invoice_number.value());
}

Key edit_division(Station& station, int screen_row, SeriesRow& row) {
    const PickList list = division_list(station.shared);
    // Written with a backslash for the same reason as the profit center prompt.
    show_centred(station, help_row, "Enter division, use '?\?' for all.");
    const PickEntry entry = pick_code(station, list, division_cells, screen_row, row.series.division_pattern);
    blank_row(station, help_row);
    row.series.division_pattern = entry.code;
    if (entry.key == key_enter) row.division_name = name_of(list, entry);
    return entry.key;
}

void edit_rest_of_row(Station& station, int screen_row, SeriesRow& row) {
    const PickItem profit_center = choose_profit_center(station, screen_row, row.series);
    row.series.profit_center_pattern = profit_center.code;
    row.profit_center_name = profit_center.description;
    // Redrawn before the number is asked, so that a profit center filled in without a question is
    // already visible.
    show_row(station, screen_row, row);
    row.series.next_invoice_number = ask_number(station, screen_row, row.series.next_invoice_number);
}

}  // namespace torvanek::utilities
