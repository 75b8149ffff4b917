/*
 * Adds up what each customer bought and returned of each product, and prints the products that had
 * returns, with a footer for the customer. Each admitted document line becomes a Trade that
 * travels through the sort with its key, so the documents are not read again for printing.
 * SummaryPrinter gathers the sorted trades into running sums for the product and the customer, and
 * closes them when the key changes. A product is held back until then, so the last one is printed
 * only by finish().
 */
#include "library/common/rounding.h"
#include "platform/number_text.h"
#include "records/customers/customer_files.h"
#include "reports/orders/item_stock.h"
#include "reports/returns/returns_pages.h"

namespace torvanek::reports {
namespace {

/// What a customer bought and returned of a product. Every line has a key of its own, customer and product;
/// the sort brings equal keys together, and they are added up as they are printed.
struct Trade {
    Double credit_qty;
    Double restocked_qty;
    Double sold_qty;
    Double credit_amount;
    Double sales_amount;

    void add(const Trade& more) {
        credit_qty += more.credit_qty;
        restocked_qty += more.restocked_qty;
        sold_qty += more.sold_qty;
        credit_amount = FNROUND(credit_amount + more.credit_amount, 2);
        sales_amount = FNROUND(sales_amount + more.sales_amount, 2);
    }
};

/// An invoice's line sells what it shipped at its extension; a credit note's credits its ordered quantity,
/// puts back in stock what it shipped and returns its extension.
Trade trade_of(const DocumentLine& line, bool credit_note) {
    const double shipped = FNROUND(line.shipped_qty, 4);
    // An invoice line that ships 10 for 50.00 gives 10 sold and 50.00 of sales. A credit note line
    // with 3 ordered, 2 shipped and 15.00 gives 3 credited, 2 restocked and 15.00 of credit.
    if (!credit_note) return {.sold_qty = shipped, .sales_amount = line.extension};
    return {.credit_qty = FNROUND(line.ordered_qty, 4),
            .restocked_qty = shipped,
            .credit_amount = line.extension};
}

class SummaryPrinter {
public:
    explicit SummaryPrinter(Pages& pages)
        : pages_(pages), customers_(pages.station()), find_stock_(stock_finder(pages.station())) {}

    void add(const Text<6>& customer, const Text<12>& product, const Trade& trade) {
        // The product is closed first, while `customer_` and `product_` still name it and before
        // close_customer resets the sums and the flag that its footer needs. A new customer closes
        // the product even if the product code stays the same. On the first call the sums are
        // empty and nothing prints.
        if (customer != customer_ || product != product_) close_product();
        if (customer != customer_) close_customer();
        customer_ = customer;
        product_ = product;
        pages_.show(34, customer);
        pages_.show(51, product);
        product_trade_.add(trade);
        customer_trade_.add(trade);
    }

    void finish() {
        close_product();
        if (customer_trade_.credit_amount + customer_trade_.sales_amount > 0) close_customer();
    }

private:
    void close_product() {
        // A product that was only sold prints nothing, but its sales stay in `customer_trade_`.
        // With 10.00 returned, and sales of 100.00 of that product and 300.00 of another, the
        // footer shows 10 from 400, or 2.50%.
        if (product_trade_.credit_qty + product_trade_.restocked_qty > 0) print_product(product_trade_);
        product_trade_ = {};
    }

    void print_product(const Trade& trade) {
        if (!customer_printed_) {
            const auto customer = find_customer(customers_, customer_);
            pages_.print(1, customer_);
            pages_.print(8, customer ? customer->fields.name.view() : "");
            customer_printed_ = true;
        }
        pages_.print(44, product_);
        pages_.print(57, find_stock_(product_).value_or(ItemStock{}).description);
        print_return_figures(pages_, {trade.credit_qty, trade.restocked_qty, trade.sold_qty});
        // Without sales there is nothing to divide by and the column stays empty; 5 credited
        // against 40 sold gives 12.50 %.
        if (trade.sold_qty > 0)
            pages_.print(123, picture("#,###.## %", trade.credit_qty / trade.sold_qty * 100));
        pages_.line();
        pages_.keep_free(returns_foot_lines);
    }

    void close_customer() {
        // The flag is set by the customer's first product with a return, so a customer without
        // returns gets no footer.
        if (customer_printed_) print_footer(customer_trade_.credit_amount, customer_trade_.sales_amount);
        customer_trade_ = {};
        customer_printed_ = false;
    }

    void print_footer(double credits, double sales) {
        pages_.line(57, repeated('-', 76));
        pages_.print(57, picture("Total returns $###,### from sales of $###,###", credits, sales));
        pages_.line(sales > 0 ? picture("   ####.##%", credits / sales * 100) : "");
        pages_.line();
    }

    Pages& pages_;
    CustomerFiles customers_;
    StockFinder find_stock_;
    Text<6> customer_;
    Text<12> product_;
    Trade customer_trade_;
    Trade product_trade_;
    bool customer_printed_ = false;
};

}  // namespace

void report_product_summary(Station& station, const ReturnsSelection& selection) {
    const IVBODY ivbody(station);
    SortedKeys<Trade> keys(station, returns_sort_plan());
    select_returns(station, selection, [&](const Document& document) {
        const DocumentHeader& header = document.fields;
        for (const auto& [record, line] : live_lines(ivbody, header)) {
            if (selection.admits(line))
                keys.add(header.customer_code.str() + line.item_code.str(),
                         trade_of(line, header.is_credit_note()));
        }
    });
    if (keys.empty()) return;

    Pages pages = returns_pages(station, selection);
    SummaryPrinter printer(pages);
    const bool complete = pages.print_each(keys, [&](const Keyed<Trade>& key) {
        // The key is split where the two codes were joined, which relies on the customer code
        // filling its whole width.
        printer.add(key.key.substr(0, customer_code_width), key.key.substr(customer_code_width), key.link);
    });
    if (complete) printer.finish();
    pages.finish();
}

}  // namespace torvanek::reports
