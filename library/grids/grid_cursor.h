#pragma once

#include <limits>
#include <vector>

#include "platform/console/key.h"

namespace torvanek {

/// Whether a page repeats the last row of the page before. The cursor never rests on the repeated row.
enum class Overlap {
    none,
    /// On its first line, so that later pages hold one new row less than the first.
    first_line,
    /// On the screen row above its first line, which is blank on the first page.
    line_above,
};

struct GridPages {
    /// The screen row of a page's first line.
    int top_row = 5;
    int lines = 1;
    Overlap overlap = Overlap::none;
    int most_rows = std::numeric_limits<int>::max();
    /// Whether the cursor can go to the empty row after the last.
    bool grows = true;
};

/// A row of a table, and where it is shown.
struct GridLine {
    /// 0, or beyond the table, for a line that is blank.
    int row = 0;
    int screen_row = 0;

    bool operator==(const GridLine&) const = default;
};

/// The place of the cursor in a paged table. Rows and pages count from 1.
class GridCursor {
public:
    explicit GridCursor(const GridPages& pages) : pages_(pages) {}

    int row() const { return row_; }
    int page() const { return page_of(row_); }
    int screen_row() const;

    /// The page on which the cursor reaches a row, and the first row that it reaches on a page.
    int page_of(int row) const;
    int first_row_of(int page) const;

    /// What the cursor's page shows, from the top, the repeated row included.
    std::vector<GridLine> lines() const;

    /// These keep to rows 1 to `most_rows`.
    void go_to(int row);
    void go_to_page(int page) { go_to(first_row_of(page)); }

    /// Acts on up, down, the page keys, Home and End in a table of `count` rows, and tells whether the key
    /// acted. Up from the top of a page goes to the top of the page before, except with
    /// `Overlap::first_line`.
    bool move(Key key, int count);

private:
    int shared_lines() const { return pages_.overlap == Overlap::first_line ? 1 : 0; }
    int step() const { return pages_.lines - shared_lines(); }
    int rows_before_page() const { return (page() - 1) * step(); }

    GridPages pages_;
    int row_ = 1;
};

}  // namespace torvanek
