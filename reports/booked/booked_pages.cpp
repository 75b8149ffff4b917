/*
 * Lays out the lines and totals of the booked and margin reports. `BookedFigures` works out a
 * line's figures, looking up stock costs for the margin report, and adds up a document's margin;
 * `BookedPages` owns such an object and sets the results in fixed columns. The sort letter decides
 * where the identifying columns stand, while the places of the figures do not depend on it. Costs
 * are held back through one flag, `with_costs`, which needs both the margin report and a user who
 * may see them.
 */
#include "reports/booked/booked_pages.h"

#include "library/common/rounding.h"
#include "library/dates/dates.h"
#include "records/orders/home_funds.h"
#include "reports/booked/booked_headings.h"

namespace torvanek::reports {
namespace {

enum class Part { number, status, ship_to, bill_to, date, sales_rep };

struct Placed {
    Part part;
    int column;
};

/// From left to right.
std::array<Placed, 6> identification(char sort) {
    using enum Part;
    // The default serves 'P': it leaves columns 1 to 14 free, where the heading has the product
    // code.
    switch (sort) {
        case 'O':
            return {{{number, 1}, {status, 9}, {ship_to, 29}, {bill_to, 36}, {date, 44}, {sales_rep, 55}}};
        case 'C':
            return {{{ship_to, 1}, {bill_to, 8}, {number, 15}, {status, 24}, {date, 44}, {sales_rep, 55}}};
        case 'S':
            return {{{sales_rep, 1}, {number, 8}, {status, 16}, {ship_to, 36}, {bill_to, 43}, {date, 51}}};
        default:
            return {{{number, 15}, {status, 24}, {ship_to, 44}, {bill_to, 51}, {date, 59}, {sales_rep, 70}}};
    }
}

std::string status_text(const DocumentHeader& header) {
    using enum DocumentStatus;
    switch (header.status.value()) {
        case order: return "Order";
        case printed_order: return "Printed order";
        case invoice: return "Invoice #" + trim_left(header.invoice_number);
        case printed_invoice: return "Printed inv#" + trim_left(header.invoice_number);
        case credit_note: return "Credit note";
        // A credit note is known by the number that posting gave it, as an invoice is.
        case posted_credit_note: return "Processed CN#" + trim_left(header.invoice_number);
        case printed_credit_note: return "Printed CN#" + trim_left(header.invoice_number);
        default: return "";
    }
}

std::string text_of(const DocumentHeader& header, Part part) {
    switch (part) {
        case Part::number: return document_number(header).str();
        case Part::status: return status_text(header);
        case Part::ship_to: return header.customer_code.str();
        case Part::bill_to: return header.bill_to().str();
        case Part::date: return FNDATEDOTS(header.order_date);
        default: return header.salesrep_code.str();
    }
}

PrintRun print_run(char sort) {
    // The brackets hold 12 blanks for an item code under 'P', and 6 for the other sorts.
    if (sort == 'P') return {.progress_at = {23, 29}, .progress = "Printing [            ]"};
    return {.progress_at = {23, 32}, .progress = "Printing [      ]"};
}

}  // namespace

// Keeps a reference to `selection`, which must therefore outlive the figures.
BookedFigures::BookedFigures(Station& station, const BookedSelection& selection)
    : selection_(selection),
      find_stock_(stock_finder(station)),
      country_code_(station.shared.country_code),
      exchange_rate_(station.shared.exchange_rate) {}

BookedLine BookedFigures::of(const DocumentHeader& header, const DocumentLine& line) {
    // The booked report shows no cost, so it passes no basis and skips the stock lookup.
    if (!selection_.margin_report) return booked_line(header, line, std::nullopt);
    CostBasis basis = {.exchange = exchange_factor(header, country_code_, exchange_rate_)};
    if (!line.is_non_stock()) {
        // A non-stock line, or an item that the finder does not return, leaves `layers` as
        // `CostBasis` starts it.
        if (const auto& item = find_stock_(line.item_code)) basis.layers = &item->layers;
    }
    return booked_line(header, line, basis);
}

Margin BookedFigures::margin_of(const DocumentHeader& header, const DocumentLines& lines) {
    Margin sums;
    for (const auto& entry : lines) {
        const BookedLine figures = of(header, entry.fields);
        // Adds whole-line amounts, unlike the per-unit margin in `print_figures`, so larger lines
        // weigh more in the document's percentage.
        sums.add(figures.extension, figures.cost);
    }
    return sums;
}

bool BookedFigures::shows(const Margin& document) const {
    return selection_.shows_all() || document.is_below(selection_.exception_margin);
}

// `Pages` is built before the members, so the heading callback takes `chosen` and not the member
// `selection`. The callback and the member both refer to the caller's object, which must outlive
// the pages.
BookedPages::BookedPages(Station& station, const BookedSelection& chosen)
    : Pages(station, print_run(chosen.sort),
            [&chosen](Pages& pages) { print_booked_heading(pages, chosen); }),
      selection(chosen),
      with_costs(chosen.margin_report && sees_costs(station.shared)),
      figures_(station, chosen) {}

// The moved figures still refer to the selection they were built with, so that one must live on as
// well.
BookedPages::BookedPages(Station& station, const BookedSelection& chosen, BookedFigures figures)
    : Pages(station, print_run(chosen.sort),
            [&chosen](Pages& pages) { print_booked_heading(pages, chosen); }),
      selection(chosen),
      with_costs(chosen.margin_report && sees_costs(station.shared)),
      figures_(std::move(figures)) {}

void BookedPages::identify(const DocumentHeader& header) {
    for (const auto [part, column] : identification(selection.sort)) print(column, text_of(header, part));
}

void BookedPages::print_figures(const DocumentLine& line, const BookedLine& figures) {
    if (selection.margin_report) {
        print(76, picture("####.##", figures.quantity));
        print(85, picture("#####.##", figures.price));
        print(95, picture("###.##", line.discount_percent));
        // The margin of a single unit: the cost columns of a line do not grow with its quantity.
        const Margin unit = {figures.net_price, figures.unit_cost};
        print_cost_columns(unit, FNROUND(unit.percent(), 2));
    } else {
        print_quantities(line.ordered_qty.value(), line.shipped_qty.value());
        print(94, picture("#####.##", figures.price));
        print(104, picture("###.##", line.discount_percent));
        print(112, picture("#####.##", figures.extension));
    }
}

void BookedPages::print_quantities(Figure ordered, Figure shipped) {
    print(76, picture("####.##", {ordered}));
    print(85, picture("####.##", {shipped}));
}

void BookedPages::print_margin_total(const Margin& sums) {
    print(85, picture("#####.##", sums.selling));
    print_cost_columns(sums, sums.percent());
}

void BookedPages::print_cost_columns(const Margin& margin, double percent) {
    if (!with_costs) return;
    print(103, picture("#####.##", margin.cost));
    print(113, picture("########.##", margin.amount()));
    // A selling amount of 0 gives no base for a percentage, so the column stays blank.
    if (margin.selling != 0) print(125, picture("######.#", percent));
}

void BookedPages::print_end_totals(const Margin& totals) {
    constexpr int column = 99;
    line();
    line(column, picture(selection.margin_report ? "Total Selling Price $##,###,###.##"
                                                 : "Total Value Booked  $##,###,###.##",
                         totals.selling));
    // The booked report ends here too, since `with_costs` is false for it.
    if (!with_costs) return;
    line(column, picture("Total Average Cost  $##,###,###.##", totals.cost));
    line(column, picture("Total Profit Margin $##,###,###.##", totals.amount()));
    // Leaves the line open for the last `line()` to close; with a selling total of 0 that call
    // gives an empty line.
    if (totals.selling != 0) print(column, picture("Total Profit Margin %     ######.#", totals.percent()));
    line();
}

}  // namespace torvanek::reports
