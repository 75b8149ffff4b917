#pragma once

#include <algorithm>
#include <utility>
#include <vector>

#include "library/grids/grid_cell.h"
#include "library/grids/grid_cursor.h"
#include "library/grids/grid_frame.h"

namespace torvanek::pricing {

/// What the two grids of prices share. The cursor moves between rows from the first cell only; a row that
/// is begun with Enter is typed through to its end.
template <class Row>
class TableGrid {
public:
    virtual ~TableGrid() = default;

    /// Edits until the user confirms the entries. The rows that come back may be empty or incomplete.
    std::vector<Row> edit() {
        for (;; cursor_.go_to(1)) {
            for (bool editing = true; editing;) {
                show_page();
                editing = edit_row();
            }
            show_page();
            if (entries_are_correct(station_)) return rows_;
        }
    }

protected:
    struct FirstCell {
        bool accepted = false;
        Key key = key_enter;
    };

    /// A table that arrives with more than `usual_most_rows` keeps them all.
    TableGrid(Station& station, GridPages pages, int page_column, std::vector<Row> rows)
        : station_(station),
          rows_(std::move(rows)),
          most_rows_(std::max(usual_most_rows, count())),
          cursor_(limited(pages, most_rows_)),
          page_column_(page_column) {}

    virtual void show_row(const Row& row, int screen_row) = 0;
    /// Changes the row only when the entry is accepted.
    virtual FirstCell ask_first_cell(Row& row) = 0;
    /// False when the row is given up.
    virtual bool ask_other_cells(Row& row) = 0;
    /// Whether a row is stored when a key leaves its first cell.
    virtual bool keeps_left_row(bool is_new) const = 0;
    /// Whether the key moved the cursor.
    virtual bool move(Key key) { return cursor_.move(key, count()); }
    /// Follows the keys that insert and delete a row, whether they could or not.
    virtual void rearranged(Key) {}

    int count() const { return static_cast<int>(rows_.size()); }
    int most_rows() const { return most_rows_; }
    Station& station() const { return station_; }
    GridCursor& cursor() { return cursor_; }

    /// A refusal is silent on a new row.
    void refuse() {
        if (!on_new_row()) station_.screen.bell();
    }

    /// Asks until the number lies between 0 and `highest`.
    double ask_number(const GridCell& cell, double offered, double highest) {
        for (;; refuse()) {
            const double value = edit_number(station_, cell, cursor_.screen_row(), offered).value;
            if (value >= 0 && value <= highest) return value;
        }
    }

private:
    static constexpr int usual_most_rows = 320;

    static GridPages limited(GridPages pages, int most_rows) {
        pages.most_rows = most_rows;
        return pages;
    }

    bool on_new_row() const { return cursor_.row() > count(); }
    Row row_at(int number) const { return number >= 1 && number <= count() ? rows_[number - 1] : Row{}; }

    void store(int number, const Row& row) {
        rows_.resize(std::max(count(), number));
        rows_[number - 1] = row;
    }

    void show_page() {
        show_page_number(station_, page_column_, cursor_.page());
        for (const GridLine& line : cursor_.lines()) show_row(row_at(line.row), line.screen_row);
    }

    /// False when the closing question is due.
    bool edit_row() {
        const int number = cursor_.row();
        const bool is_new = on_new_row();
        for (Row row = row_at(number);;) {
            const auto [accepted, key] = ask_first_cell(row);
            if (!accepted) refuse();
            if (key == key_enter && accepted) return complete(row);
            if (is_one_of(key, key_insert_line, key_delete_line)) {
                rearrange(key);
                return true;
            }
            if (key == key_escape || move(key)) {
                if (keeps_left_row(is_new)) store(number, row);
                return key != key_escape;
            }
        }
    }

    bool complete(Row row) {
        const int number = cursor_.row();
        if (!ask_other_cells(row)) return true;
        store(number, row);
        cursor_.go_to(number + 1);
        return number < most_rows_;
    }

    void rearrange(Key key) {
        if (!on_new_row()) {
            const auto place = rows_.begin() + (cursor_.row() - 1);
            if (key == key_delete_line) {
                rows_.erase(place);
            } else if (count() < most_rows_) {
                rows_.insert(place, Row{});
            }
        }
        rearranged(key);
    }

    Station& station_;
    std::vector<Row> rows_;
    const int most_rows_;
    GridCursor cursor_;
    const int page_column_;
};

/// No price and no discount amount is higher.
inline constexpr double highest_amount = 9'999'999;

}  // namespace torvanek::pricing
