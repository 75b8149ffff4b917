/*
 * Shows an item's serial numbers in stock against their grid columns and takes a quantity, ordered
 * or shipped, for each cell. `SPOELN02` lays the quantities already in the work file over the
 * stock, runs the grid, and puts the cells back into the work file; the serial records themselves
 * are only read. Cells count from 1, as row 0 and column 0 hold the headings, while the vectors
 * behind them count from 0. A typed quantity is judged while the grid is open, by the rules for
 * orders or those for credit notes.
 */
#include "order_lines/serials/serial_entry.h"

#include <algorithm>
#include <map>
#include <sstream>
#include <utility>

#include "library/common/rounding.h"
#include "library/grids/serial_grid.h"
#include "platform/number_text.h"
#include "records/items/serials.h"

namespace torvanek::order_lines {
namespace {

using SerialKey = Text<16>;
/// By serial number and grid column.
using Entries = std::map<std::pair<SerialKey, SerialKey>, Numbered<SerialQuantities>>;

// As wide as a `SerialKey`, so a whole serial number fits.
constexpr int standard_cell_width = 16;

/// The third of the numbers in the text file `INSEGRID`.
int configured_cell_width(Station& station) {
    if (!station.files.exists(FNRNDPATH(station.shared, "INSEGRID"))) return standard_cell_width;
    using Settings = Text<128>;
    // Only the first record is read, so the third number has to stand within its 128 characters.
    std::string text =
        open_data_file(station, "INSEGRID", Settings::width, "it holds the sizes of the serial grid")
            .read_as<Settings>(1)
            .str();
    // Extraction splits at white space, so commas have to go: "8,4,12" then yields 12. A missing
    // or unreadable third number leaves `width` at 0, which falls back to the standard.
    std::ranges::replace(text, ',', ' ');
    int unused = 0;
    int width = 0;
    std::istringstream(text) >> unused >> unused >> width;
    return width > 0 ? std::min(width, Screen::columns) : standard_cell_width;
}

/// The serial numbers and the grid columns that are in stock, each in the order of its first record.
struct Stock {
    std::vector<SerialKey> rows;
    std::vector<SerialKey> columns;

    int row_count() const { return static_cast<int>(rows.size()); }
    int column_count() const { return static_cast<int>(columns.size()); }
};

Stock stock_of(const SerialRecords& serials) {
    const auto add_once = [](std::vector<SerialKey>& keys, const SerialKey& key) {
        // A search in the vector, not a set, because a set would sort the keys and lose the order
        // of the records.
        if (std::ranges::find(keys, key) == keys.end()) keys.push_back(key);
    };
    Stock stock;
    for (const auto& [record, serial] : serials) {
        if (!serial.is_in_stock()) continue;
        add_once(stock.rows, serial.serial_number);
        add_once(stock.columns, serial.grid_column);
    }
    return stock;
}

SerialGrid grid_for(Station& station, const Stock& stock, Quantity quantity) {
    constexpr int window_rows = 8;
    constexpr int window_width = 76;
    // With nothing in stock the window opens at full size; otherwise it is no larger than the
    // stock needs.
    const auto shown = [](int used, int room) { return used >= 1 ? std::min(used, room) : room; };

    const InventoryControl control = INVENTOR(station).header();
    // A plain list of one column keeps the standard width, whatever `INSEGRID` says.
    const bool plain_list = control.grid_rows() == serial_list_rows && control.grid_columns() == 1;
    const int cell_width = plain_list ? standard_cell_width : configured_cell_width(station);
    return {
        .visible_rows = shown(stock.row_count(), window_rows),
        .visible_columns = shown(stock.column_count(), window_width / (cell_width + 1) - 1),
        .most_rows = control.grid_rows(),
        .most_columns = control.grid_columns(),
        .cell_width = cell_width,
        .data_prompt = quantity == Quantity::ordered ? "Enter quantity ordered." : "Enter quantity shipped."};
}

Single& field_of(SerialQuantities& entry, Quantity quantity) {
    return quantity == Quantity::ordered ? entry.ordered_qty : entry.shipped_qty;
}

SerialTable table_of(const Stock& stock, Entries entries, Quantity quantity) {
    SerialTable table;
    for (int row = 1; row <= stock.row_count(); ++row) {
        table.set({row, 0}, stock.rows[row - 1].trimmed());
        for (int column = 1; column <= stock.column_count(); ++column) {
            table.set({0, column}, stock.columns[column - 1].trimmed());
            // Looking up a missing key adds an empty entry. `entries` is therefore taken by value,
            // so the caller's map does not gain them.
            auto& entry = entries[{stock.rows[row - 1], stock.columns[column - 1]}];
            table.set({row, column}, trim(number_text(field_of(entry.fields, quantity).value())));
        }
    }
    return table;
}

std::optional<std::string> refusal_of(const ItemSerials& chain, const SerialKey& number,
                                      const SerialKey& second_key, double typed, const DocumentHeader& header,
                                      Quantity quantity) {
    if (header.is_credit_note()) {
        // On a credit note both quantities are checked, the ordered one against what is credited
        // and the shipped one against what is returned.
        const TakenBack taken = quantity == Quantity::ordered ? TakenBack::credited : TakenBack::returned;
        return return_refusal(returnable(chain.serials, chain.documents, number, second_key, header, taken),
                              number, second_key, typed, header);
    }
    // What is ordered beyond what is left is back-ordered.
    if (quantity == Quantity::ordered) return std::nullopt;
    return serial_refusal(standing_of(chain.serials, chain.documents, number, second_key, header), number,
                          second_key, typed);
}

double shipped_total(const SerialWork& work, const Item& item) {
    double total = 0;
    // Summed from the work file and not from the grid, so it includes numbers that the document
    // ships but the stock no longer shows.
    for (const auto& [record, entry] : work.of_item(item.item_code)) total += FNROUND(entry.shipped_qty, 4);
    return FNROUND(total, 4);
}

}  // namespace

std::optional<double> SPOELN02(Station& station, SerialWork& work, const Item& item,
                               const DocumentHeader& header, Quantity quantity) {
    const SalesRead read = header.is_credit_note() ? SalesRead::all : SalesRead::holding;
    const ItemSerials chain = serials_of(station, INSERIAL(station), item, read);
    const Stock stock = stock_of(chain.serials);
    Entries entries;
    for (const auto& entry : work.of_item(item.item_code)) {
        // Should the work file hold the same number and column twice, the first entry is the one
        // shown and changed.
        entries.try_emplace({entry.fields.serial_number, entry.fields.grid_column}, entry);
    }
    SerialGrid grid = grid_for(station, stock, quantity);
    grid.refusal = [&](TableCell cell, std::string_view text) -> std::optional<std::string> {
        // The grid may allow more rows and columns than the stock has. Cells out there are not
        // judged, and the test keeps the indexes below within the vectors.
        if (cell.row > stock.row_count() || cell.column > stock.column_count()) return std::nullopt;
        return refusal_of(chain, stock.rows[cell.row - 1], stock.columns[cell.column - 1], value_of(text),
                          header, quantity);
    };
    const auto table = SP2DGRID(station, grid, table_of(stock, entries, quantity));
    if (stock.rows.empty()) return std::nullopt;
    // Nothing has been put into `work` yet, so giving up the grid leaves the earlier quantities as
    // they were.
    if (!table) return quantity == Quantity::shipped ? shipped_total(work, item) : 0;

    // A list comes back sorted, and without its only row when that has no quantity.
    std::map<SerialKey, int> row_of;
    for (int row = 1; row <= table->rows(); ++row) row_of[table->text({row, 0})] = row;
    for (const SerialKey& number : stock.rows) {
        for (int column = 1; column <= stock.column_count(); ++column) {
            const SerialKey& second_key = stock.columns[column - 1];
            auto& entry = entries[{number, second_key}];
            // Record 0 means that the entry is not in the work file yet. It gets its keys here,
            // and `put` appends it; the others are overwritten in place.
            if (entry.record == 0) entry.fields = {item.item_code, number, second_key};
            // A row that did not come back sets 0, which clears a quantity from an earlier visit.
            // The other of the two quantities is left alone.
            field_of(entry.fields, quantity) =
                row_of.contains(number) ? value_of(table->text({row_of[number], column})) : 0;
            work.put(entry);
        }
    }
    return quantity == Quantity::shipped ? shipped_total(work, item) : table->total();
}

}  // namespace torvanek::order_lines
