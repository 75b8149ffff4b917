/*
 * Prints the outstanding order lines by product, either one by one with a total below or as a
 * single line for each product. print_by_product passes the record numbers in each key to
 * ProductPrinter, which adds up in product_ until another item code comes, then prints the sums
 * and starts afresh. The keys must therefore bring the lines of a product together. finish prints
 * the last product, and is not called when Esc halted the run.
 */
#include <unordered_map>

#include "library/common/rounding.h"
#include "library/dates/dates.h"
#include "platform/number_text.h"
#include "reports/orders/item_stock.h"
#include "reports/outstanding/order_values.h"
#include "reports/outstanding/outstanding_pages.h"

namespace torvanek::reports {
namespace {

constexpr int foot_lines = 11;

struct ProductTotals {
    Text<12> item_code;
    Text<2> unit_of_measure;
    float ordered = 0;
    float shipped = 0;
    float unshipped = 0;
    double value = 0;
};

std::string in_stock_text(const ItemStock& item) {
    return quantity_text(FNROUND(item.layers.a.quantity + item.layers.b.quantity, 2));
}

class ProductPrinter {
public:
    ProductPrinter(Pages& pages, bool detailed)
        : pages_(pages),
          detailed_(detailed),
          ivtop_(pages.station()),
          ivbody_(pages.station()),
          find_stock_(stock_finder(pages.station())) {}

    void print(const LineLink& link) {
        const DocumentHeader order = ivtop_.read(link.header);
        const DocumentLine line = ivbody_.read(link.line);
        // Non-stock lines have nothing in common, so the summary lists each by itself.
        const bool new_product =
            !product_ || product_->item_code != line.item_code || (!detailed_ && line.is_non_stock());
        // The first line of the report opens a product too, so product_ holds a value from here
        // on.
        if (new_product) open_product(line);
        pages_.show(34, line.item_code);
        const std::string ship_date = FNDATEDOTS(order.ship_date);
        pages_.show(54, ship_date);

        const double value = ordered_value(line, discount_of(link.header, order));
        if (detailed_) print_line(order, ship_date, line, value);
        // The description has shared its paper line with this order. The code goes below it at
        // column 1, on the line that the next order or the total completes.
        if (detailed_ && new_product && !line.is_non_stock()) pages_.print(1, line.item_code);

        // The last line added decides the unit that the summary prints.
        product_->unit_of_measure = line.unit_of_measure;
        product_->ordered += line.ordered_qty;
        product_->shipped += line.shipped_qty;
        product_->unshipped += unshipped_qty(line);
        product_->value += value;
        total_ += value;
    }

    /// Prints the last product's total, and returns the value of all the orders.
    double finish() {
        close_product();
        return total_;
    }

private:
    /// The lines of an order come by one at a time, so its discount is worked out once, and its lines are
    /// read again only for a discount that they decide.
    double discount_of(RecordNumber record, const DocumentHeader& order) {
        // try_emplace leaves a known factor alone, and adds 0 for a new record, to be filled in at
        // once. An order with lines under ten products has its discount worked out at the first
        // and taken from the map at the other nine.
        const auto [factor, is_new] = discount_factors_.try_emplace(record);
        if (is_new) {
            factor->second = discount_factor(
                order, discount_needs_lines(order) ? live_lines(ivbody_, order) : DocumentLines{});
        }
        return factor->second;
    }

    void open_product(const DocumentLine& line) {
        // This must come first, as it prints from product_, which the next statement replaces with
        // the new code and sums of zero.
        close_product();
        product_ = {.item_code = line.item_code};
        pages_.keep_free(foot_lines);
        if (!detailed_) {
            // The line stays open; print_summary adds the sums from column 56 on and ends it.
            pages_.print(1, line.item_code);
            pages_.print(17, line.description);
        } else if (line.is_non_stock()) {
            pages_.line("NON STOCK ITEMS");
        } else {
            pages_.print(1, line.description);
        }
    }

    void print_line(const DocumentHeader& order, const std::string& ship_date, const DocumentLine& line,
                    double value) {
        // For the first order of a stock product, open_product has just kept the same number of
        // lines free, so no page break comes between the description and the order.
        pages_.keep_free(foot_lines);
        // In detail the non-stock lines form one group without a common description, so each
        // brings its own.
        if (line.is_non_stock()) pages_.print(1, line.description);
        pages_.print(39, ship_date);
        pages_.print(51, FNDATEDOTS(order.order_date));
        pages_.print(61, order.order_number);
        pages_.print(70, order.customer_code);
        print_quantities(line.ordered_qty, line.shipped_qty, unshipped_qty(line));
        pages_.line(119, picture("###,###.##", value));
    }

    void print_quantities(float ordered, float shipped, float unshipped) {
        pages_.print(86, quantity_text(ordered));
        pages_.print(95, quantity_text(shipped));
        pages_.print(106, quantity_text(unshipped));
    }

    void close_product() {
        // Before the first product there is nothing to close, so a run without keys prints no
        // total and finish returns 0.
        if (product_) detailed_ ? print_total(*product_) : print_summary(*product_);
    }

    void print_total(const ProductTotals& product) {
        pages_.keep_free(foot_lines);
        // The code that non-stock lines share is not an item, so it is not looked up.
        if (product.item_code != non_stock_item) {
            const auto& item = find_stock_(product.item_code);
            // The finder gives nothing both for a deleted item and for one missing from the index,
            // and the two print alike.
            pages_.print(19, item ? "In stock:  " + in_stock_text(*item) : "Deleted Item");
            if (item) pages_.print(39, "On order:  " + quantity_text(FNROUND(item->on_order, 2)));
        }
        pages_.print(70, "Total");
        print_quantities(product.ordered, product.shipped, product.unshipped);
        pages_.line(117, total_text(product.value));
        pages_.line();
    }

    void print_summary(const ProductTotals& product) {
        constexpr int width = 12;
        pages_.print(56, quantity_text(product.ordered, width));
        pages_.print(70, quantity_text(product.shipped, width));
        pages_.print(84, quantity_text(product.unshipped, width));
        pages_.print(106, product.unit_of_measure);
        if (product.item_code != non_stock_item) {
            const auto& item = find_stock_(product.item_code);
            item ? pages_.print(114, in_stock_text(*item)) : pages_.print(112, "Deleted");
        }
        pages_.line(121, total_text(product.value));
    }

    Pages& pages_;
    const bool detailed_;
    IVTOP ivtop_;
    IVBODY ivbody_;
    StockFinder find_stock_;
    std::unordered_map<RecordNumber, double> discount_factors_;
    std::optional<ProductTotals> product_;
    double total_ = 0;
};

}  // namespace

std::optional<double> print_by_product(Pages& pages, const OutstandingSelection& selection,
                                       SortedKeys<LineLink>& keys) {
    ProductPrinter printer(pages, selection.detailed());
    const bool complete =
        pages.print_each(keys, [&](const Keyed<LineLink>& key) { printer.print(key.link); });
    return complete ? std::optional(printer.finish()) : std::nullopt;
}

}  // namespace torvanek::reports
