/*
 * Lays out what surrounds the body of the outstanding orders report: the page headings, the
 * progress line and the grand total. `outstanding_pages` sets up the print run and hands over a
 * callback that prints the headings. Sort letter and layout choose the wording and the columns
 * throughout, so headings, progress line and total have to agree on them. Positions are fixed
 * column numbers, and a changed text or picture can shift what stands beside it.
 */
#include "reports/outstanding/outstanding_pages.h"

#include "library/dates/dates.h"
#include "platform/number_text.h"

namespace torvanek::reports {
namespace {

// The start columns center the texts by hand around column 65: 29 characters from 51 reach 79, and
// 20 characters from 56 reach 75. A reworded text needs its column worked out again.
void print_sort_line(Pages& pages, char sort) {
    switch (sort) {
        case 'B': return pages.line(51, "(Sorted by Bill To Customers)");
        case 'S': return pages.line(51, "(Sorted by Ship To Customers)");
        case 'P': return pages.line(56, "(Sorted by Products)");
        default: return pages.line(54, "(Sorted by Required Date)");
    }
}

std::string subtitle(const OutstandingSelection& selection) {
    if (selection.all_dates) {
        return selection.type == 'B'   ? "Back Orders"
               : selection.type == 'N' ? "New Orders"
                                       : "All Outstanding Orders";
    }
    const auto& [first, last] = selection.dates;
    return "Required on " + SPREPDAT(first) + (last == first ? "" : " and before " + SPREPDAT(last));
}

void print_detailed_headings(Pages& pages, char sort) {
    if (sort == 'P') {
        pages.line(
            "Product    Description                 Req'd       Order "
            "   Order    Customer     ---- Q u a n t i t i e s ----"
            "        S a l e s");
        pages.line(
            "Code                                   Date         Date "
            "   Number   Code           Ordered  Shipped  B/Ordered"
            "        V a l u e");
    } else {
        pages.line(
            "Customer's Name                       Req'd   "
            "Product      Product                             --- Q u a"
            " n t i t i e s --  S a l e s");
        pages.line(
            "Ship to    Order#    PO               Date    "
            "Code         Description                           Ordered"
            "  Shipped B/Order  V a l u e");
    }
    pages.rule();
}

// The product summary needs the wide line, so it returns before the printer is touched. The other
// sorts fit in 80 columns: they turn condensed print off after the title lines have been printed,
// and draw a rule of that width.
void print_summarized_headings(Pages& pages, char sort) {
    if (sort == 'P') {
        pages.line(
            "Product         D e s c r i p t i o n                       "
            "------- Q u a n t i t i e s ------        Unit of       In         Sales");
        pages.line(
            "Code                                                        "
            "Ordered       Shipped     B/Ordered       Measure    Stock         Value");
        return pages.rule();
    }
    constexpr int normal_width = 80;
    Station& station = pages.station();
    station.printer.control(station.shared.printer_condensed_off);
    pages.line(sort == 'D'
                   ? "Order#  Req'd Date  Ship to Customer Name                      Rep   Sales Value"
                   : "Order#  Ship to  Customer Name                       Req'd Date  Rep Sale Value");
    pages.rule(normal_width);
}

// `print` leaves the line open and `line` ends it, so the product line and the salesrep share the
// first row, and the date stands at the left of the title's row.
void print_heading(Pages& pages, const OutstandingSelection& selection) {
    pages.print(1, "Product line: " + (selection.product.all() ? "All products." : selection.product.code));
    pages.line(120, "Salesrep: " + (selection.sales_rep.all() ? "All" : selection.sales_rep.code));
    pages.print(1, FNDATEDOTS(pages.station().shared.accounting_date));
    pages.title((selection.detailed() ? "Detailed " : "Summarized ") + selection.title());
    print_sort_line(pages, selection.sort);
    pages.title(subtitle(selection));
    pages.line();
    (selection.detailed() ? print_detailed_headings : print_summarized_headings)(pages, selection.sort);
}

// The blanks between the brackets are gaps for the current values, and their columns follow from
// the start column and the wording. For 'P', column 16 plus the 18 characters up to and including
// the first bracket puts the product at column 34.
PrintRun progress_line(char sort) {
    switch (sort) {
        case 'D': return {.progress_at = {23, 20}, .progress = "Printing date [        ] order [      ]"};
        case 'P':
            return {.progress_at = {23, 16}, .progress = "Printing product [            ] date [        ]"};
        default: return {.progress_at = {23, 18}, .progress = "Printing customer [      ] order [      ]"};
    }
}

}  // namespace

Pages outstanding_pages(Station& station, const OutstandingSelection& selection) {
    PrintRun run = progress_line(selection.sort);
    run.cancel_column = 53;
    run.cancel_line = short_cancel_line;
    run.pitch = selection.detailed() ? Pitch::as_set_up : Pitch::condensed_headings;
    // The callback keeps a reference to `selection`, which therefore has to outlive the returned
    // pages.
    return {station, run, [&selection](Pages& pages) { print_heading(pages, selection); }};
}

void print_grand_total(Pages& pages, const OutstandingSelection& selection, int orders, double value) {
    const std::string label = picture("Total value for ##### orders:", orders);
    const bool by_product = selection.sort == 'P';
    if (selection.detailed()) {
        // Room is claimed before the label is printed, so that label and value are not parted by a
        // page break.
        pages.keep_free(11);
        pages.print(85, label);
        pages.line(by_product ? 117 : 121, total_text(value));
    } else {
        // `value_column` is where the ten-character double rule starts. The value is 12 characters
        // wide and starts two columns earlier, so both end together: with 70, the value covers 68
        // to 79 and the rule 70 to 79, inside the 80 columns of the narrow summary. With 123 both
        // end at 132.
        const int value_column = by_product ? 123 : 70;
        pages.print(value_column - 35, label);
        pages.line(value_column - 2, total_text(value));
        pages.line(value_column, "==========");
    }
}

// The picture is 12 characters wide, and the columns in `print_grand_total` count on that width.
std::string total_text(double value) {
    return picture("$####,###.##", value);
}

}  // namespace torvanek::reports
