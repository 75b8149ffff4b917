#pragma once

#include <set>

#include "suite/bad_input.h"
#include "suite/company/company_texts.h"
#include "suite/tables/column.h"

namespace torvanek::suite {

/// The rows of a table as records.
template <class Record>
struct Table {
    std::vector<Record> rows;
    /// The file and line of each row.
    std::vector<std::string> places;
};

/// What is wrong with a company's tables, gathered so that one start can tell all of it.
class Problems {
public:
    /// `place` is a file and line.
    void add(const std::string& place, const std::string& reason) { lines_.push_back(place + ": " + reason); }
    void add(const BadInput& bad) { lines_.emplace_back(bad.what()); }

    /// Throws `BadInput`, one line for each problem, when there is any.
    void report() const;

private:
    std::vector<std::string> lines_;
};

/// Reads a company's tables through the `columns_of` their records. A table that is missing has no rows.
/// What is wrong goes to `problems`: a row with a bad cell is taken as far as it can be, one that cannot be
/// split into the table's columns is left out.
class TableReader {
public:
    /// What a 2-byte count can hold.
    static constexpr int capacity = 32'766;

    TableReader(const CompanyTexts& texts, Problems& problems) : texts_(texts), problems_(problems) {}

    template <class Record>
    Table<Record> table(std::string_view name, Columns (*columns_of)(Record&), int most_rows = capacity) {
        Table<Record> table;
        Record fields;
        read_rows(name, columns_of(fields), most_rows, [&](const std::string& place) {
            table.rows.push_back(fields);
            table.places.push_back(place);
        });
        return table;
    }

    /// The one row of a table of settings.
    template <class Record>
    Record control(std::string_view name, Columns (*columns_of)(Record&)) {
        const auto rows = table(name, columns_of, 1).rows;
        return rows.empty() ? Record{} : rows.front();
    }

    /// A misspelt name must not pass for an empty table.
    void refuse_unread_tables();

private:
    /// Stores each row through `columns`, then calls `take`.
    void read_rows(std::string_view name, const Columns& columns, int most_rows,
                   const std::function<void(const std::string& place)>& take);

    const CompanyTexts& texts_;
    Problems& problems_;
    std::set<std::string> read_;
};

}  // namespace torvanek::suite
