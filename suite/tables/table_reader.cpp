#include "suite/tables/table_reader.h"

#include <algorithm>

#include "suite/bad_input.h"
#include "suite/tables/csv.h"

namespace torvanek::suite {
namespace {

/// For each of `columns`, its place among the headings; past their end for one that is left out.
std::vector<std::size_t> cell_numbers(const Columns& columns, const std::vector<std::string>& headings,
                                      const std::string& place) {
    for (const std::string& heading : headings) {
        if (std::ranges::count(columns, heading, &Column::name) == 0) {
            throw BadInput(place, "this table has no column '" + heading + "'");
        }
        if (std::ranges::count(headings, heading) > 1) throw BadInput(place, heading + " is named twice");
    }
    std::vector<std::size_t> numbers;
    for (const Column& column : columns) {
        numbers.push_back(std::ranges::find(headings, column.name) - headings.begin());
    }
    return numbers;
}

}  // namespace

void TableReader::read_rows(std::string_view name, const Columns& columns, int most_rows,
                            const std::function<void(const std::string& place)>& take) {
    const std::string file = std::string(tables_folder).append(name).append(".csv");
    read_.insert(file);
    const std::vector<TextLine> lines = texts_.lines_of(file);
    if (lines.empty()) return;
    const auto headings = cells_of(lines.front());
    const auto numbers = cell_numbers(columns, headings, lines.front().place);

    for (int row = 1; row < std::ssize(lines); ++row) {
        const std::string& place = lines[row].place;
        if (row > most_rows)
            throw BadInput(place, "too many rows; there is room for " + std::to_string(most_rows));
        std::vector<std::string> cells = cells_of(lines[row]);
        if (cells.size() != headings.size()) {
            throw BadInput(place, "the row has " + std::to_string(cells.size()) + " cells for " +
                                      std::to_string(headings.size()) + " columns");
        }
        cells.emplace_back();
        for (std::size_t i = 0; i < columns.size(); ++i) {
            columns[i].check.apply(place, columns[i].name, cells[numbers[i]]);
            columns[i].store(cells[numbers[i]]);
        }
        take(place);
    }
}

void TableReader::refuse_unread_tables() const {
    for (const auto& [file, text] : texts_.files) {
        if (file.starts_with(tables_folder) && !read_.contains(file)) {
            throw BadInput((texts_.folder / file).string(),
                           "no data file is built from a table of this name");
        }
    }
}

}  // namespace torvanek::suite
