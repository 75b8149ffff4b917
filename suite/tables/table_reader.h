#pragma once

#include <set>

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

/// Reads a company's tables through the `columns_of` their records. A table that is missing has no rows.
/// Throws `BadInput`.
class TableReader {
public:
    /// What a 2-byte count can hold.
    static constexpr int capacity = 32'766;

    explicit TableReader(const CompanyTexts& texts) : texts_(texts) {}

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
    void refuse_unread_tables() const;

private:
    /// Stores each row through `columns`, then calls `take`.
    void read_rows(std::string_view name, const Columns& columns, int most_rows,
                   const std::function<void(const std::string& place)>& take);

    const CompanyTexts& texts_;
    std::set<std::string> read_;
};

}  // namespace torvanek::suite
