/*
 * Holds the steps that both layouts of the returns report go through: picking the documents, the
 * plan for the sort, the progress lines, the page headings and the three figure columns. The
 * positions here are tied to those that the two printers write to, so a change on one side needs
 * the same change on the other.
 */
#include "reports/returns/returns_pages.h"

#include "library/dates/dates.h"
#include "platform/number_text.h"

namespace torvanek::reports {
namespace {

constexpr int progress_row = 23;

void print_heading(Pages& pages, const ReturnsSelection& selection) {
    const bool detail = selection.layout == 'C';
    pages.title(detail ? "Returns report - Customer dateiled" : "Returns report - Product summarized");
    pages.title(SPREPDAT(selection.dates.first) + " To " + SPREPDAT(selection.dates.last));
    pages.line();
    if (detail) {
        pages.line(
            "Ship   N a m e                             Product      Product Description                  "
            "Quantity    Return    Credit  Mtd Sales");
        pages.line(
            "Bill                                       Code         Reason for returning                   "
            "Credit  To Stock    Amount  Ytd Sales");
    } else {
        pages.line(
            "Bill   N a m e                             Product      Product Description                  "
            "Quantity    Return  Quantity    Percent");
        pages.line(
            "To                                         Code                                                "
            "Credit  To Stock      Sold       ages");
    }
    pages.rule();
}

}  // namespace

// One plan serves both layouts, so both must build keys of this width; in the summary that is a
// customer code of 6 and a product code of 12.
SortPlan returns_sort_plan() {
    return {.key_width = 18, .sorting_at = Position{progress_row, 67}};
}

void select_returns(Station& station, const ReturnsSelection& selection,
                    const std::function<void(const Document&)>& take) {
    // The text up to the first bracket takes 18 places from column 18, so the code goes to 36; its
    // 6 places and the 15 characters after them lead to 57.
    station.screen.print({progress_row, 18}, "Reading Customer [      ] credit note [      ]");
    for (const Document& document : IVTOP(station).all()) {
        const DocumentHeader& header = document.fields;
        if (!selection.admits(header)) continue;
        station.screen.print({progress_row, 36},
                             selection.layout == 'C' ? header.bill_to() : header.customer_code);
        station.screen.print({progress_row, 57}, header.invoice_number);
        take(document);
    }
}

Pages returns_pages(Station& station, const ReturnsSelection& selection) {
    const bool detail = selection.layout == 'C';
    // The two starts put the brackets where the printers show their codes: 17 + 19 gives 36 and
    // then 57 for the detail, 15 + 19 gives 34 and then 51 for the summary.
    const PrintRun run = {.ready_row = status_row,
                          .progress_at = {progress_row, detail ? 17 : 15},
                          .progress = detail ? "Printing Customer [      ] credit note [      ]"
                                             : "Printing Customer [      ] product [            ]"};
    // The heading function keeps a reference, so the selection must live as long as the Pages.
    return {station, run, [&selection](Pages& pages) { print_heading(pages, selection); }};
}

void print_return_figures(Pages& pages, const std::array<double, 3>& figures) {
    for (std::size_t i = 0; i < figures.size(); ++i)
        pages.print(returns_figure_columns[i], picture("######.##", figures[i]));
}

}  // namespace torvanek::reports
