/*
 * Reads one CSV table at a time, matching columns to cells by heading, so the order of the
 * headings in the file is free. read_rows checks and stores the cells of a row and then hands the
 * row over through a callback, while whatever is wrong goes to the shared Problems. It also
 * remembers each file asked for, which refuse_unread_tables needs once the reading is done.
 */
#include "suite/tables/table_reader.h"

#include <algorithm>

#include "suite/bad_input.h"
#include "suite/tables/csv.h"

namespace torvanek::suite {
namespace {

/// For each of `columns`, its place among the headings; past their end for one that is left out. A heading
/// that is not a column, or the second of two alike, is passed over.
std::vector<std::size_t> cell_numbers(const Columns& columns, const std::vector<std::string>& headings,
                                      const std::string& place, Problems& problems) {
    for (auto heading = headings.begin(); heading != headings.end(); ++heading) {
        if (std::ranges::count(columns, *heading, &Column::name) == 0) {
            problems.add(place, "this table has no column '" + *heading + "'");
        } else if (std::find(headings.begin(), heading, *heading) != heading) {
            problems.add(place, *heading + " is named twice");
        }
    }
    std::vector<std::size_t> numbers;
    for (const Column& column : columns) {
        // A missing column gets headings.size(), say 4 when there are four headings, which is the
        // place of the empty cell that read_rows adds to each row.
        numbers.push_back(std::ranges::find(headings, column.name) - headings.begin());
    }
    return numbers;
}

}  // namespace

void Problems::report() const {
    if (!lines_.empty()) throw BadInput(lines_);
}

void TableReader::read_rows(std::string_view name, const Columns& columns, int most_rows,
                            const std::function<void(const std::string& place)>& take) {
    const std::string file = std::string(tables_folder).append(name).append(".csv");
    // Noted before anything can return early, so that an empty table or one with bad headings
    // still counts as read.
    read_.insert(file);
    const std::vector<TextLine> lines = texts_.lines_of(file);
    if (lines.empty()) return;
    std::vector<std::string> headings;
    try {
        headings = cells_of(lines.front());
    } catch (const BadInput& bad) {
        return problems_.add(bad);
    }
    const auto numbers = cell_numbers(columns, headings, lines.front().place, problems_);

    for (int row = 1; row < std::ssize(lines); ++row) {
        const std::string& place = lines[row].place;
        if (row > most_rows)
            return problems_.add(place, "too many rows; there is room for " + std::to_string(most_rows));
        std::vector<std::string> cells;
        try {
            cells = cells_of(lines[row]);
        } catch (const BadInput& bad) {
            problems_.add(bad);
            continue;
        }
        if (cells.size() != headings.size()) {
            problems_.add(place, "the row has " + std::to_string(cells.size()) + " cells for " +
                                     std::to_string(headings.size()) + " columns");
            continue;
        }
        // Stands in for each column that has no heading, so its check and store see an empty cell.
        // It must come after the cell count is compared, or each good row would seem one cell too
        // long.
        cells.emplace_back();
        for (std::size_t i = 0; i < columns.size(); ++i) {
            // Each column has its own try, so two bad cells in a row give two problems and the
            // other cells are still stored.
            try {
                columns[i].check.apply(place, columns[i].name, cells[numbers[i]]);
                columns[i].store(cells[numbers[i]]);
            } catch (const BadInput& bad) {
                problems_.add(bad);
            }
        }
        take(place);
    }
}

void TableReader::refuse_unread_tables() {
    // Only texts under the tables folder are looked at; the company's other files pass.
    for (const auto& [file, text] : texts_.files) {
        if (file.starts_with(tables_folder) && !read_.contains(file)) {
            problems_.add((texts_.folder / file).string(), "no data file is built from a table of this name");
        }
    }
}

}  // namespace torvanek::suite
