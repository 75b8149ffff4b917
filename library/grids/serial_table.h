#pragma once

#include <string>
#include <vector>

namespace torvanek {

struct TableCell {
    int row = 0;
    int column = 0;

    bool operator==(const TableCell&) const = default;
};

/// A table of texts. Row 0 holds the column titles, and column 0 the row titles: the serial or lot numbers.
class SerialTable {
public:
    /// The data rows and columns in use.
    int rows() const { return static_cast<int>(cells_.size()) - 1; }
    int columns() const { return static_cast<int>(cells_.front().size()) - 1; }
    bool holds(TableCell cell) const { return cell.row <= rows() && cell.column <= columns(); }

    /// Empty for a cell that is not in use.
    std::string text(TableCell cell) const;

    /// These put the cell's row and column in use.
    void reach(TableCell cell);
    void set(TableCell cell, std::string text);

    void insert_row(int row);
    void insert_column(int column);

    /// These do nothing to a row or column that is not in use.
    void erase_row(int row);
    void erase_column(int column);

    /// The sum of the data cells, to 4 decimals.
    double total() const;

    /// Puts the rows in the text order of their titles.
    void sort_rows();

private:
    using Row = std::vector<std::string>;
    std::vector<Row> cells_{Row(1)};
};

}  // namespace torvanek
