/*
 * Prints the outstanding orders in the sequence of their sorted keys, with totals where the
 * customer changes. print_by_order reads each header by the record number in its key and hands it
 * to OrderPrinter, which knows that a group has ended only when the next order differs, so the
 * keys must arrive sorted as selection.sort says. The last groups have no order behind them and
 * are closed by finish, which a halted run does not reach.
 */
#include "library/dates/dates.h"
#include "platform/number_text.h"
#include "reports/outstanding/order_values.h"
#include "reports/outstanding/outstanding_pages.h"

namespace torvanek::reports {
namespace {

/// The customer whose orders are being added up.
struct Group {
    Text<6> code;
    Text<35> name;
    double value = 0;

    std::string label() const { return code.str() + " - " + name.str(); }
};

/// The sorts by bill-to, by ship-to and by date.
class OrderPrinter {
public:
    OrderPrinter(Pages& pages, const OutstandingSelection& selection)
        : pages_(pages), selection_(selection), ivbody_(pages.station()) {}

    void print(const DocumentHeader& order) {
        const bool new_bill_to = selection_.sort == 'B' && order.bill_to() != bill_to_.code;
        // The ship-to total goes first, because close_ship_to still compares with the old bill-to.
        // A new bill-to ends it even when the customer stays the same.
        if (new_bill_to || order.customer_code != ship_to_.code) close_ship_to();
        if (new_bill_to) close_bill_to();

        show_progress(order);
        const double value = selection_.detailed() ? print_detailed(order) : print_summarized(order);
        // A group that was just closed stands at 0, so this also starts the next one. Orders of
        // 100 and 50 for one customer make 150; an order of 70 for the next then makes 70.
        ship_to_ = {order.customer_code, order.ship_to_name, ship_to_.value + value};
        bill_to_ = {order.bill_to(), payer_name(order), bill_to_.value + value};
        total_ += value;
        begun_ = true;
    }

    /// Prints the last group totals, and returns the value of all the orders.
    double finish() {
        close_ship_to();
        if (selection_.sort == 'B') close_bill_to();
        return total_;
    }

private:
    void show_progress(const DocumentHeader& order) {
        if (selection_.sort == 'D') {
            pages_.show(35, FNDATEDOTS(order.ship_date));
        } else {
            pages_.show(37, order.customer_code);
        }
        pages_.show(52, order.order_number);
    }

    /// The order's own two lines share the paper with its first two products.
    double print_detailed(const DocumentHeader& order) {
        // Three lines more than each product asks for below, so no page break parts the name from
        // the first product.
        pages_.keep_free(13);
        pages_.print(1, order.ship_to_name);
        pages_.print(37, FNDATEDOTS(order.ship_date));

        double value = 0;
        bool identified = false, describing_non_stock = false;
        const DocumentLines lines = live_lines(ivbody_, order);
        const double factor = discount_factor(order, lines);
        for (const auto& [record, line] : lines) {
            // Comments are printed only behind a non-stock line. They leave the flag as it is, so
            // several in a row all appear.
            if (line.is_comment() && !describing_non_stock) continue;
            pages_.keep_free(10);
            if (line.is_comment()) {
                pages_.line(60, line.description);
                continue;
            }
            value += print_line(line, factor);
            // print_line has ended the first paper line, so this begins the second, which the next
            // product or the order's total completes.
            if (!identified) identify(order);
            identified = true;
            describing_non_stock = line.is_non_stock();
        }
        // Without any product the head is still on the line of the name, and printing at column 1
        // moves on to the second.
        if (!identified) identify(order);

        pages_.print(103, "Total Order");
        pages_.line(122, picture("$###,###.##", value));
        pages_.line();
        return value;
    }

    double print_line(const DocumentLine& line, double factor) {
        const double value = ordered_value(line, factor);
        pages_.print(47, line.item_code);
        pages_.print(60, line.description);
        pages_.print(100, quantity_text(line.ordered_qty.value()));
        pages_.print(109, quantity_text(line.shipped_qty.value()));
        pages_.print(117, quantity_text(unshipped_qty(line)));
        pages_.line(123, picture("###,###.##", value));
        return value;
    }

    void identify(const DocumentHeader& order) {
        pages_.print(1, order.customer_code.str() + "    " + order.order_number.str() + "    " +
                            order.po_number.str());
        pages_.print(37, order.salesrep_code);
    }

    double print_summarized(const DocumentHeader& order) {
        pages_.keep_free(10);
        pages_.print(1, order.order_number);
        if (selection_.sort == 'D') {
            pages_.print(9, FNDATEDOTS(order.ship_date));
            pages_.print(21, order.customer_code);
            pages_.print(29, order.ship_to_name);
            pages_.print(64, order.salesrep_code);
        } else {
            pages_.print(9, order.customer_code);
            pages_.print(18, order.ship_to_name);
            pages_.print(54, FNDATEDOTS(order.ship_date));
            pages_.print(66, order.salesrep_code);
        }
        const double value = ordered_value(order, product_lines(ivbody_, order));
        pages_.line(69, picture("####,###.##", value));
        return value;
    }

    /// Under its bill-to, a customer that orders for itself has no total of its own.
    void close_ship_to() {
        // In the sort by date no customer total is printed, though the sums are kept all the same.
        const bool wanted =
            selection_.sort == 'S' || (selection_.sort == 'B' && ship_to_.code != bill_to_.code);
        if (begun_ && wanted) {
            print_total(ship_to_, 60);
            pages_.line();
        }
        // Reset even when no total was printed, or the value would be added to the next
        // customer's.
        ship_to_.value = 0;
    }

    void close_bill_to() {
        if (!begun_) return;
        // In detail these are the dashes, the total, the double rule and two empty lines. The
        // summary needs only four.
        constexpr int lines_of_total = 5;
        pages_.keep_free(lines_of_total);
        if (!selection_.detailed()) pages_.line(68, "------------");
        print_total(bill_to_, 51);
        if (selection_.detailed()) pages_.line(121, "============");
        pages_.line();
        pages_.line();
        bill_to_.value = 0;
    }

    // A label has at most 6 + 3 + 35 = 44 characters, so from column 60 it ends at 103, clear of
    // the word at 108. A longer one would begin an extra line.
    void print_total(const Group& group, int detailed_column) {
        if (selection_.detailed()) {
            pages_.line(121, "------------");
            pages_.print(detailed_column, group.label());
            pages_.print(108, " Total");
            pages_.line(121, total_text(group.value));
        } else {
            pages_.print(18, group.label() + "Total");
            pages_.line(68, total_text(group.value));
        }
    }

    Pages& pages_;
    const OutstandingSelection& selection_;
    IVBODY ivbody_;
    // False until the first order is printed: the groups are still blank then, and closing them
    // must print nothing.
    bool begun_ = false;
    Group ship_to_;
    Group bill_to_;
    double total_ = 0;
};

}  // namespace

std::optional<double> print_by_order(Pages& pages, const OutstandingSelection& selection,
                                     SortedKeys<Integer>& keys) {
    const IVTOP ivtop(pages.station());
    OrderPrinter printer(pages, selection);
    if (!pages.print_each(keys, [&](const Keyed<Integer>& key) { printer.print(ivtop.read(key.link)); }))
        return std::nullopt;
    return printer.finish();
}

}  // namespace torvanek::reports
