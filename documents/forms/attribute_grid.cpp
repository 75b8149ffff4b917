/*
 * Counts the units of one item that a document holds and words them as pairs of printed lines. The
 * item's serial records are read twice: those in stock name the rows and columns, then those that
 * belong to the document fill the cells. Both line makers pass the grid through the same cell
 * builder, which pads the cells to the grid's width and breaks the lines. An empty grid stands for
 * nothing to print, and both turn it into no lines.
 */
#include "documents/forms/attribute_grid.h"

#include <algorithm>
#include <cmath>

#include "library/common/rounding.h"
#include "library/common/texts.h"

namespace torvanek::documents {
namespace {

/// A grid keeps within the description column.
constexpr int grid_width = 35;

// The stored labels are trimmed already, so only the one looked for is trimmed here. An empty
// label is found too, once a blank attribute has been stored.
std::optional<std::size_t> place_of(const std::vector<std::string>& labels, std::string_view label) {
    const auto found = std::ranges::find(labels, trim(label));
    if (found == labels.end()) return std::nullopt;
    return found - labels.begin();
}

std::string quantity_text(double quantity) {
    return trim(number_text(quantity));
}

AttributeGrid grid_of_stock(const SerialRecords& serials) {
    AttributeGrid grid;
    for (const auto& [record, serial] : serials) {
        if (!serial.is_in_stock()) continue;
        if (!place_of(grid.rows, serial.serial_number)) grid.rows.push_back(trim(serial.serial_number));
        if (!place_of(grid.columns, serial.grid_column)) grid.columns.push_back(trim(serial.grid_column));
    }
    // Sized only when both lists of labels are complete, so that a place found in them is a valid
    // index here.
    grid.quantities.assign(grid.rows.size(), std::vector<double>(grid.columns.size()));
    return grid;
}

/// With its sign; nothing for a record of another document.
std::optional<float> quantity_on(const GridDocument& document, const SerialRecord& serial) {
    if (serial.source_code != serial_from_order_entry || serial.customer_code != document.customer_code)
        return std::nullopt;
    const SerialStatus status = serial.serial_status;
    const bool open = status == SerialStatus::on_order || status == SerialStatus::on_credit_note;
    const bool posted = status == SerialStatus::invoiced || status == SerialStatus::credited;
    // An open document carries other numbers than a posted one. The blank checks keep a number
    // that it lacks from matching a record whose own number is blank.
    if (open && !document.order_number.blank() && serial.order_number == document.order_number)
        return document.shipped ? serial.invoiced_qty : serial.order_qty;
    if (posted && !document.invoice_number.blank() && serial.invoice_number == document.invoice_number)
        return serial.invoiced_qty;
    if (open && !document.posted_number.blank() && serial.order_number == document.posted_number)
        return serial.invoiced_qty;
    return std::nullopt;
}

/// The cells of a grid, each over the one that belongs to it. Cells without units, and those that no
/// attribute names, are left out.
class Entries {
public:
    explicit Entries(const AttributeGrid& grid) : grid_(grid) {}

    void add_row(std::size_t row) {
        const std::string& label = grid_.rows[row];
        if (!label.empty()) entries_.push_back({left_cell(""), left_cell(label)});
        for (std::size_t column = 0; column < grid_.columns.size(); ++column)
            add_quantity(row, column, right_cell(grid_.columns[column]));
    }

    void add_only_column() {
        const std::string& label = grid_.columns.front();
        if (!label.empty()) entries_.push_back({left_cell(""), right_cell(label)});
        for (std::size_t row = 0; row < grid_.rows.size(); ++row)
            add_quantity(row, 0, left_cell(grid_.rows[row]));
    }

    /// The last lines hold what is left over, which may be nothing.
    std::vector<GridLines> wrapped() const {
        // Each cell takes its width and one blank: a width of 6 gives 35 / 7 = 5 cells to a line.
        // A cell wider than the column still counts as 1, since 0 would make the remainder below
        // divide by zero.
        const int cells_per_line = std::max(grid_width / (grid_.cell_width + 1), 1);
        std::vector<GridLines> lines(1);
        int cells = 0;
        for (const GridLines& entry : entries_) {
            lines.back().top += entry.top;
            lines.back().bottom += entry.bottom;
            // A label uses up a cell just as a quantity does. With 5 cells to a line, 5 entries
            // leave a second, empty pair behind.
            if (++cells % cells_per_line == 0) lines.emplace_back();
        }
        return lines;
    }

private:
    void add_quantity(std::size_t row, std::size_t column, const std::string& above) {
        const double quantity = grid_.quantities[row][column];
        if (quantity == 0 || (grid_.rows[row].empty() && grid_.columns[column].empty())) return;
        entries_.push_back({above, right_cell(quantity_text(quantity))});
    }

    std::string left_cell(std::string_view text) const { return FNPADRIGHT(text, grid_.cell_width) + " "; }
    std::string right_cell(std::string_view text) const { return FNPADLEFT(text, grid_.cell_width) + " "; }

    const AttributeGrid& grid_;
    std::vector<GridLines> entries_;
};

}  // namespace

GridDocument grid_document(const DocumentHeader& header, bool shipped) {
    if (header.is_posted())
        return {.customer_code = header.customer_code,
                .invoice_number = header.invoice_number,
                .posted_number = header.number()};
    return {.customer_code = header.customer_code, .order_number = header.order_number, .shipped = shipped};
}

AttributeGrid SPOESL01(const SerialRecords& serials, const GridDocument& document) {
    AttributeGrid grid = grid_of_stock(serials);
    const auto widen = [&](std::string_view text) {
        grid.cell_width = std::max(grid.cell_width, length_of(text));
    };
    double total = 0;
    for (const auto& [record, serial] : serials) {
        const auto quantity = quantity_on(document, serial);
        if (!quantity) continue;
        const auto row = place_of(grid.rows, serial.serial_number);
        const auto column = place_of(grid.columns, serial.grid_column);
        // Only labels and sums that this document uses widen the cells, so a long serial number
        // elsewhere in stock costs no room.
        if (row) widen(grid.rows[*row]);
        if (column) widen(grid.columns[*column]);
        if (!row || !column) continue;
        double& cell = grid.quantities[*row][*column];
        // Cells add up sizes without signs, while the total keeps them: a quantity of -3 shows as
        // 3, yet records of 2 and -2 cancel out and the whole grid is dropped at the end. Records
        // without a cell count in neither.
        cell = FNROUND(cell + std::abs(*quantity), 4);
        widen(quantity_text(cell));
        total += *quantity;
    }
    return FNROUND(total, 4) == 0 ? AttributeGrid{} : grid;
}

AttributeGrids::AttributeGrids(Station& station) : items_(station) {
    // Opened only for a company that tracks serials. Without it every grid comes out empty.
    if (items_.inventor.header().tracks_serials()) inserial_.emplace(station);
}

AttributeGrid AttributeGrids::of(const DocumentLine& line, const GridDocument& document) const {
    if (!inserial_ || !line.is_stock()) return {};
    const auto item = find_item(items_, line.item_code, line.location);
    return item ? SPOESL01(live_serials(*inserial_, item->fields), document) : AttributeGrid{};
}

std::vector<GridLines> slip_grid_lines(const AttributeGrid& grid) {
    const auto indented = [&](const std::string& text) {
        // Indents by one cell while there is room: at a width of 6, 4 cells take 28 columns, and
        // 28 + 6 fits in 35. A full line of 5 cells starts at the left edge.
        return length_of(text) + grid.cell_width <= grid_width ? blanks(grid.cell_width + 1) + text : text;
    };
    const bool on_its_side = grid.columns.size() == 1;
    std::vector<GridLines> lines;
    for (std::size_t pass = 0; pass < (on_its_side ? 1 : grid.rows.size()); ++pass) {
        Entries entries(grid);
        on_its_side ? entries.add_only_column() : entries.add_row(pass);
        for (const auto& [top, bottom] : entries.wrapped())
            lines.push_back({indented(top), indented(bottom)});
    }
    return lines;
}

std::vector<GridLines> invoice_grid_lines(const AttributeGrid& grid) {
    Entries entries(grid);
    for (std::size_t row = 0; row < grid.rows.size(); ++row) {
        // A row without quantities is skipped as a whole, as its label would otherwise be printed
        // with nothing after it.
        if (std::ranges::any_of(grid.quantities[row], [](double quantity) { return quantity != 0; }))
            entries.add_row(row);
    }
    std::vector<GridLines> lines;
    for (const auto& [top, bottom] : entries.wrapped()) {
        // Drops the empty pair that remains after an exactly full line, or from an empty grid.
        if (!top.empty()) lines.push_back({trim_right(top), trim_right(bottom)});
    }
    return lines;
}

}  // namespace torvanek::documents
