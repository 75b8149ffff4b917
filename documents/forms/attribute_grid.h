#pragma once

#include <optional>
#include <string>
#include <vector>

#include "records/items/item_files.h"
#include "records/items/serials.h"
#include "records/orders/document_header.h"
#include "records/orders/document_line.h"

namespace torvanek::documents {

/// How many units of an item a document holds, by serial or lot number (the rows) and by second attribute
/// (the columns). Without rows there is nothing to print.
struct AttributeGrid {
    std::vector<std::string> rows;
    std::vector<std::string> columns;
    /// By row, then by column.
    std::vector<std::vector<double>> quantities;
    int cell_width = 0;
};

/// A document is known by its customer and, while it is open, by its order number, once posted by its
/// invoice number and its own.
struct GridDocument {
    Text<6> customer_code;
    RightText<6> order_number;
    RightText<6> invoice_number;
    /// A posting without a serial pass leaves the records of the document as they were while it was open.
    RightText<6> posted_number;
    /// What an open document ships, in place of what it orders.
    bool shipped = false;
};

/// What the grid of a document lists: of an open order what it orders, or with `shipped` what it ships; a
/// posted one what its invoice sold, whichever posting made it.
GridDocument grid_document(const DocumentHeader& header, bool shipped);

/// The rows and columns are those of the item's stock records.
AttributeGrid SPOESL01(const SerialRecords& serials, const GridDocument& document);

/// Finds the grids of document lines.
class AttributeGrids {
public:
    explicit AttributeGrids(Station& station);

    /// Empty when the company keeps no serial numbers, or the item is not on file.
    AttributeGrid of(const DocumentLine& line, const GridDocument& document) const;

private:
    ItemFiles items_;
    std::optional<INSERIAL> inserial_;
};

/// Two printed lines of a grid: attributes over their quantities.
struct GridLines {
    std::string top;
    std::string bottom;
};

/// Every row begins new lines, but a grid of one column lies on its side.
std::vector<GridLines> slip_grid_lines(const AttributeGrid& grid);

/// The rows run on. A number that the document did not invoice is left out.
std::vector<GridLines> invoice_grid_lines(const AttributeGrid& grid);

}  // namespace torvanek::documents
