/*
 * Keeps the cursor of a paged table as a row number and derives the page and screen row from it.
 * `move` changes the row through `go_to`, which holds it within the table's limits.
 */
#include "library/grids/grid_cursor.h"

#include <algorithm>

namespace torvanek {

int GridCursor::screen_row() const {
    return pages_.top_row + row_ - rows_before_page() - 1;
}

// With 15 lines and `Overlap::first_line` a page advances 14 rows: row 15 is still on page 1 and
// row 16 opens page 2, below the repeated row 15. That overlap needs at least two lines, or
// `step()` is 0 and divides.
int GridCursor::page_of(int row) const {
    return std::max(row - 1 - shared_lines(), 0) / step() + 1;
}

int GridCursor::first_row_of(int page) const {
    return page <= 1 ? 1 : (page - 1) * step() + 1 + shared_lines();
}

std::vector<GridLine> GridCursor::lines() const {
    std::vector<GridLine> lines;
    for (int line = pages_.overlap == Overlap::line_above ? 0 : 1; line <= pages_.lines; ++line) {
        lines.push_back({rows_before_page() + line, pages_.top_row + line - 1});
    }
    return lines;
}

void GridCursor::go_to(int row) {
    row_ = std::clamp(row, 1, pages_.most_rows);
}

bool GridCursor::move(Key key, int count) {
    const int last = std::clamp(count + (pages_.grows ? 1 : 0), 1, pages_.most_rows);
    const bool continuous = pages_.overlap == Overlap::first_line;
    // Must come before the paging branch, which would also accept key up in the middle of a page.
    if (key == key_up && (row_ > first_row_of(page()) || (continuous && row_ > 1))) {
        go_to(row_ - 1);
    } else if (is_one_of(key, key_up, key_page_up) && page() > 1) {
        go_to_page(page() - 1);
    } else if (key == key_down && row_ < last) {
        go_to(row_ + 1);
    } else if (key == key_page_down && page() < page_of(last)) {
        go_to_page(page() + 1);
    } else if (key == key_home) {
        go_to(1);
    } else if (key == key_end) {
        // When the empty row after the last opens a new page, End goes there: 10 rows on pages of
        // 10 give row 11, but 12 rows give row 12.
        go_to(continuous ? count : std::max(count, first_row_of(page_of(last))));
    } else {
        return false;
    }
    return true;
}

}  // namespace torvanek
