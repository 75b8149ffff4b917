#include "library/grids/serial_table.h"

#include <algorithm>

#include "library/common/rounding.h"
#include "platform/number_text.h"

namespace torvanek {

std::string SerialTable::text(TableCell cell) const {
    return holds(cell) ? cells_[cell.row][cell.column] : "";
}

void SerialTable::reach(TableCell cell) {
    if (cell.column > columns()) {
        for (Row& row : cells_) row.resize(cell.column + 1);
    }
    if (cell.row > rows()) cells_.resize(cell.row + 1, Row(columns() + 1));
}

void SerialTable::set(TableCell cell, std::string text) {
    reach(cell);
    cells_[cell.row][cell.column] = std::move(text);
}

void SerialTable::insert_row(int row) {
    reach({row - 1, 0});
    cells_.insert(cells_.begin() + row, Row(columns() + 1));
}

void SerialTable::insert_column(int column) {
    reach({0, column - 1});
    for (Row& row : cells_) row.emplace(row.begin() + column);
}

void SerialTable::erase_row(int row) {
    if (row <= rows()) cells_.erase(cells_.begin() + row);
}

void SerialTable::erase_column(int column) {
    if (column > columns()) return;
    for (Row& row : cells_) row.erase(row.begin() + column);
}

double SerialTable::total() const {
    double sum = 0;
    for (int row = 1; row <= rows(); ++row) {
        for (int column = 1; column <= columns(); ++column)
            sum = FNROUND(sum + value_of(cells_[row][column]), 4);
    }
    return sum;
}

void SerialTable::sort_rows() {
    std::stable_sort(cells_.begin() + 1, cells_.end(),
                     [](const Row& a, const Row& b) { return a[0] < b[0]; });
}

}  // namespace torvanek
