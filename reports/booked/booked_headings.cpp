/*
 * Prints the heading of the booked report and the margin report: the title, the dates, the sort
 * with any exception margin, two lines of column names and a rule. The wording comes from a table
 * with a row for each of the sort letters 'O', 'C', 'S' and 'P', holding one pair of column lines
 * for each report. `print_booked_heading` picks the row by the selection's sort and the pair by
 * `margin_report`.
 */
#include "reports/booked/booked_headings.h"

#include <algorithm>
#include <array>

#include "library/dates/dates.h"
#include "platform/number_text.h"

namespace torvanek::reports {
namespace {

using HeadingLines = std::array<std::string_view, 2>;

struct SortHeadings {
    char sort;
    // Has an opening bracket and no closing one, because the exception margin may follow before it
    // is closed.
    std::string_view sorted_by;
    HeadingLines booked;
    HeadingLines margin;
};

// The spacing inside the texts puts the names over the columns that `identification` and the
// figure printing use, so the two must change together. With 'O', "Status" begins at column 9 and
// "Ship" at 29, where `identification` puts them.
constexpr auto sort_headings = std::to_array<SortHeadings>({
    {'O',
     "(Sorted by order number",
     {"Order   Status              Ship   Bill     Order   Sales   "
      "Product            Qty    Ship/      List    Disc     Total        Value",
      "Number                      To     To        Date    Rep.   "
      "Code                     Return     Price     %                   Booked"},
     {"Order   Status              Ship   Bill     Order   Sales   "
      "Product            Qty      List    Disc       Avg       Margin   Margin",
      "Number                      To     To        Date    Rep.   "
      "Code                       Price       %      Cost       Amount        %"}},
    {'C',
     "(Sorted by customer",
     {"Ship   Bill    Order   Status               Order   Sales   "
      "Product         Order/    Ship/      List    Disc     Total        Value",
      "To     To      Number                        Date    Rep.   "
      "Code            Credit   Return     Price     %                   Booked"},
     {"Ship   Bill    Order   Status               Order   Sales   "
      "Product            Qty      List    Disc       Avg       Margin   Margin",
      "To     To      Number                        Date    Rep.   "
      "Code                       Price       %      Cost       Amount        %"}},
    {'S',
     "(Sorted by salesrep",
     {"Sales  Order   Status              Ship   Bill     Order    "
      "Product            Qty    Ship/      List    Disc     Total        Value",
      "Rep.   Number                      To     To        Date    "
      "Code                     Return     Price     %                   Booked"},
     {"Sales  Order   Status              Ship   Bill     Order    "
      "Product            Qty      List    Disc       Avg       Margin   Margin",
      "Rep.   Number                      To     To        Date    "
      "Code                       Price       %      Cost       Amount        %"}},
    {'P',
     "(Sorted by product code",
     {"Product        Order   Status              Ship   Bill     Order   Sales"
      "       Qty    Ship/      List    Disc     Total        Value",
      "Code           Number                      To     To        Date    Rep."
      "             Return     Price     %                   Booked"},
     {"Product        Order   Status              Ship   Bill     Order   Sales"
      "       Qty      List    Disc       Avg       Margin   Margin",
      "Code           Number                      To     To        Date    Rep."
      "               Price       %      Cost       Amount        %"}},
});

}  // namespace

void print_booked_heading(Pages& pages, const BookedSelection& selection) {
    // The sort must be a letter of the table: the row found is used without a test for the end.
    const SortHeadings& headings = *std::ranges::find(sort_headings, selection.sort, &SortHeadings::sort);
    const float margin = selection.exception_margin;
    pages.title(selection.title());
    // With all dates chosen there is no range to name, so the accounting date stands in its place.
    pages.title(selection.all_dates
                    ? SPREPDAT(pages.station().shared.accounting_date)
                    : SPREPDAT(selection.dates.first) + " To " + SPREPDAT(selection.dates.last));
    // With 'O' and a margin of 0 the line reads "(Sorted by order number)"; any other margin is
    // put in ahead of the closing bracket.
    pages.title(std::string(headings.sorted_by) +
                (margin == 0 ? "" : ". Exception Margin" + number_text(margin) + "%") + ")");
    pages.line();
    for (std::string_view line : selection.margin_report ? headings.margin : headings.booked)
        pages.line(line);
    pages.rule();
}

}  // namespace torvanek::reports
