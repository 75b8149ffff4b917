/*
 * Runs the outstanding orders report, or the shipping schedule, from its questions to the grand
 * total. `OEOS` loads the division table and the sales reps before the questions are asked. The
 * sort answer then picks one of two passes over the order headers: one adds a key for an order,
 * the other a key for an order line. Either pass has collected its keys before the pages are
 * opened, and it carries the number of qualifying orders along for the total.
 */
#include "reports/outstanding/outstanding_orders.h"

#include "records/parameters/system_parameters.h"
#include "reports/frame/report_frame.h"
#include "reports/orders/order_fields.h"
#include "reports/outstanding/outstanding_pages.h"

namespace torvanek::reports {
namespace {

/// Non-stock lines come after every product.
constexpr std::string_view non_stock_key = "ZZZZZZZZZZZZ";

// For 'B' the ship-to code follows the bill-to code, so a bill-to's orders stay together and are
// grouped by customer within it. A letter other than 'B' and 'S' sorts by the required date.
std::string order_key(const DocumentHeader& order, char sort) {
    if (sort == 'B') return order.bill_to().str() + order.customer_code.str();
    return sort == 'S' ? order.customer_code.str() : order.ship_date.str();
}

/// Hands each order that qualifies to `take`, and counts them.
int select_orders(Station& station, const OutstandingSelection& selection,
                  const std::function<void(const Document&)>& take) {
    show_sorting(station);
    const IVBODY ivbody(station);
    int count = 0;
    for (const Document& document : IVTOP(station).all()) {
        const DocumentHeader& order = document.fields;
        // The shipping schedule holds the date range against the ship date, the ordinary report
        // against the order date.
        const Text<6>& date = selection.shipping_schedule ? order.ship_date : order.order_date;
        if (!order.is_order() || !selection.admits(order, date) || !carries(ivbody, order, selection.product))
            continue;
        take(document);
        ++count;
    }
    blank_row(station, status_row);
    return count;
}

void report_by_order(Station& station, const OutstandingSelection& selection) {
    // Bill-to and ship-to code, six characters each, make the 12 for 'B'; the other sorts use a
    // single field of six.
    SortedKeys<Integer> keys(station, {.key_width = selection.sort == 'B' ? 12 : 6});
    const int orders = select_orders(station, selection, [&](const Document& order) {
        keys.add(order_key(order.fields, selection.sort), order.record);
    });
    Pages pages = outstanding_pages(station, selection);
    if (const auto value = print_by_order(pages, selection, keys))
        print_grand_total(pages, selection, orders, *value);
    pages.finish();
}

void report_by_product(Station& station, const OutstandingSelection& selection) {
    const IVBODY ivbody(station);
    SortedKeys<LineLink> keys(station, {.key_width = 18});
    const int orders = select_orders(station, selection, [&](const Document& order) {
        // An order with three matching lines adds three keys here but counts once in `orders`,
        // which is what the total names.
        for (const auto& [record, line] : product_lines(ivbody, order.fields, selection.product)) {
            // Twelve characters of product and six of date fill the key width of 18, so the lines
            // of one product come out in date order.
            const std::string product(line.is_non_stock() ? non_stock_key : line.item_code.view());
            keys.add(product + order.fields.ship_date.str(), {order.record, record});
        }
    });
    Pages pages = outstanding_pages(station, selection);
    if (const auto value = print_by_product(pages, selection, keys))
        print_grand_total(pages, selection, orders, *value);
    pages.finish();
}

ReportOutcome report_outstanding_orders(Station& station, const PickList& reps) {
    const auto selection = ask_outstanding_selection(station, reps);
    if (!selection) return ReportOutcome::abandoned;
    (selection->sort == 'P' ? report_by_product : report_by_order)(station, *selection);
    return ReportOutcome::finished;
}

}  // namespace
}  // namespace torvanek::reports

namespace torvanek {

Handover OEOS(Station& station) {
    if (!SPIVPASS(station, "OEOS")) return master_program;
    reports::begin_report(station);
    load_division_table(station);
    const PickList reps = sales_rep_list(station);
    // The salesrep question needs this list, so an empty one ends the program before anything is
    // asked.
    if (reps.empty()) {
        station.screen.bell();
        return reports::leave_to_set_up_sales_reps(station);
    }
    return reports::end_report(station, "OEOS", reports::report_outstanding_orders(station, reps));
}

}  // namespace torvanek
