/*
 * Edits the invoice number series in a full-screen grid and saves them as one set.
 * `edit_invoice_series` opens the update, reads the live series and hands them to a `SeriesGrid`,
 * which works on its own copy of the rows. Keys change only that copy: Enter fills a row to its
 * end, and other keys go through `follow`. The file is written once, after the user has confirmed
 * the rows, and the commit comes last.
 */
#include "utilities/series/series_grid.h"

#include <algorithm>
#include <vector>

#include "library/grids/grid_cursor.h"
#include "library/grids/grid_frame.h"
#include "library/screen/messages.h"
#include "library/screen/screen_text.h"
#include "platform/files/update.h"
#include "utilities/series/series_file.h"
#include "utilities/series/series_row.h"

namespace torvanek::utilities {
namespace {

// Two pages of 17 lines: row 18 is the first of the second page.
constexpr GridPages pages = {.lines = 17, .most_rows = 34};

/// Returns the column of the page number.
int draw_frame(Station& station) {
    clear_screen(station);
    return SPGDBODY(station, {.body_rows = pages.lines,
                              .heading_line = {.headings = {"Initialize Invoice Numbers", "Page   "}},
                              .columns = {{"DV", 4},
                                          {"Division Name", 29},
                                          {"PC", 4},
                                          {"Profit Center Name", 30},
                                          {"Number", 6}}})
        .back();
}

// Row numbers start at 1, so row `n` is `rows_[n - 1]`. The number behind the last row stands for
// an empty row in which a new series can be entered. Series that do not fit are kept aside and put
// back by `all_series`, since the save replaces the whole file.
class SeriesGrid {
public:
    SeriesGrid(Station& station, int page_column, const std::vector<InvoiceSeries>& all_series)
        : station_(station), page_column_(page_column) {
        for (const InvoiceSeries& series : all_series) {
            // Of 36 live series, the first 34 become rows and the last 2 go to `beyond_grid_`,
            // still in file order.
            if (count() < pages.most_rows) {
                rows_.push_back(named_row(station.shared, series));
            } else {
                beyond_grid_.push_back(series);
            }
        }
        cursor_.go_to(count() + 1);
        cursor_.go_to_page(cursor_.page());
    }

    /// True when there are rows to save and the user has confirmed them.
    bool edit() {
        if (!beyond_grid_.empty()) {
            show_page();
            show_message(station_, "Too many series to show. The rest stay unchanged.");
        }
        for (;;) {
            // Runs until Esc or until Enter has completed row 34. If the user then does not
            // confirm, editing starts again at row 1 with the rows as they are.
            while (edit_row()) {
            }
            show_page();
            // With no rows left there is nothing to confirm, and the caller saves nothing.
            if (rows_.empty()) return false;
            if (entries_are_correct(station_)) return true;
            cursor_.go_to(1);
        }
    }

    /// The rows that have a division, then the series that the grid had no room for.
    std::vector<InvoiceSeries> all_series() const {
        std::vector<InvoiceSeries> kept;
        for (const SeriesRow& row : rows_) {
            // A row that was inserted and never given a division is dropped here.
            if (!row.series.division_pattern.blank()) kept.push_back(row.series);
        }
        kept.insert(kept.end(), beyond_grid_.begin(), beyond_grid_.end());
        return kept;
    }

private:
    int count() const { return static_cast<int>(rows_.size()); }
    // Returns a copy, so changes to it count only once they are stored in `rows_`. A number behind
    // the last row gives an empty row.
    SeriesRow row_at(int number) const { return number <= count() ? rows_.at(number - 1) : SeriesRow{}; }

    void show_page() const {
        show_page_number(station_, page_column_, cursor_.page());
        for (const GridLine& line : cursor_.lines()) show_row(station_, line.screen_row, row_at(line.row));
    }

    /// False when the editing has ended.
    bool edit_row() {
        show_page();
        const int number = cursor_.row();
        SeriesRow row = row_at(number);
        const Key key = edit_division(station_, cursor_.screen_row(), row);
        if (key != key_enter) return follow(key, row);

        edit_rest_of_row(station_, cursor_.screen_row(), row);
        // Enter on the row behind the last adds it: with 5 rows and the cursor on row 6, the list
        // grows to 6 and the next line fills index 5.
        if (number > count()) rows_.emplace_back();
        rows_.at(number - 1) = row;
        cursor_.go_to(number + 1);
        return number < pages.most_rows;
    }

    /// A key that left the division of `row`. The row behind the last is not added this way.
    bool follow(Key key, const SeriesRow& row) {
        if (cursor_.row() <= count()) {
            const auto current = rows_.begin() + (cursor_.row() - 1);
            if (key == key_delete_line) {
                // Deleting and inserting both discard what was just typed in the division. Other
                // keys, Esc included, store it first.
                rows_.erase(current);
            } else if (key == key_insert_line) {
                // The empty row goes in front of the current one. When the grid is full, the key
                // adds nothing.
                if (count() < pages.most_rows) rows_.emplace(current);
            } else {
                *current = row;
            }
        }
        // Comes after the change, so the cursor moves by the new number of rows.
        cursor_.move(key, count());
        return key != key_escape;
    }

    Station& station_;
    const int page_column_;
    std::vector<SeriesRow> rows_;
    std::vector<InvoiceSeries> beyond_grid_;
    GridCursor cursor_{pages};
};

}  // namespace

void edit_invoice_series(Station& station) {
    const int page_column = draw_frame(station);
    const ARINVNUM arinvnum(station);
    // Opened before the series are read and held through the editing, so the save replaces the
    // same series that the user was shown.
    Update update(station.files, {arinvnum});
    SeriesGrid grid(station, page_column, live_series(arinvnum));
    // Nothing has been written yet, so there is nothing to commit.
    if (!grid.edit()) return;

    show_progress(station, 24, "Saving data to files. Please wait ...");
    replace_series(arinvnum, grid.all_series());
    update.commit();
}

}  // namespace torvanek::utilities
