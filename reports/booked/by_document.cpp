/*
 * Prints the booked report document by document. `print_by_document` goes through the sorted keys,
 * reads the document behind each and passes it to a `DocumentPrinter`, which prints it if its
 * margin lets it be shown and adds it to the current customer and to the report's totals in either
 * case. In the sort by customer the subtotals rely on the keys bringing a customer's documents one
 * after another. `finish` has to follow the last document, because a customer is otherwise closed
 * only when another one's document arrives.
 */
#include "reports/booked/booked_pages.h"

namespace torvanek::reports {
namespace {

constexpr int product_column = 61;

/// The bill-to whose documents are being added up.
struct CustomerGroup {
    Text<6> code;
    Text<35> name;
    double amount = 0;
    /// The subtotal is printed when the customer's last document was.
    bool shown = false;
};

/// The name under a document in the detailed margin report.
Text<35> name_on(const DocumentHeader& header) {
    const bool own_name = header.bill_to_code == cash_customer || header.bill_to_code == same_customer ||
                          header.has_new_ship_to();
    return own_name ? header.ship_to_name : header.bill_to_name;
}

int name_column(char sort) {
    return sort == 'O' ? 29 : sort == 'C' ? 15 : 16;
}

/// The sorts by order number, by customer and by sales rep.
class DocumentPrinter {
public:
    explicit DocumentPrinter(BookedPages& pages)
        : pages_(pages), selection_(pages.selection), ivbody_(pages.station()) {}

    void print(const DocumentHeader& header) {
        // The first document finds an empty `customer_` that was never shown, so closing it prints
        // nothing.
        if (header.bill_to() != customer_.code) close_customer();
        pages_.keep_free(BookedPages::free_before);

        const DocumentLines lines = product_lines(ivbody_, header);
        const Margin sums = pages_.margin_of(header, lines);
        const bool shown = pages_.shows(sums);
        if (shown && selection_.detailed()) print_lines(header, lines);
        if (shown) print_summary(header, sums);

        const double amount = pages_.with_costs ? sums.cost : sums.selling;
        // The sum goes on from the customer's earlier documents, or from 0 just after a close.
        // Documents that are not shown count too: 100.00 held back and then 50.00 shown give a
        // subtotal of 150.00.
        customer_ = {header.bill_to(), payer_name(header), customer_.amount + amount, shown};
        totals_.add(sums.selling, sums.cost);
    }

    void finish() {
        close_customer();
        pages_.print_end_totals(totals_);
    }

private:
    // The document is identified once, on the row of its first line. The lines are not held
    // against the selected product, which only decides whether a document gets a key.
    void print_lines(const DocumentHeader& header, const DocumentLines& lines) {
        pages_.identify(header);
        for (const auto& [record, line] : lines) {
            pages_.print(product_column, line.item_code);
            pages_.print_figures(line, pages_.figures_of(header, line));
            pages_.line();
            pages_.keep_free(BookedPages::free_after);
        }
    }

    void print_summary(const DocumentHeader& header, const Margin& sums) {
        pages_.keep_free(BookedPages::free_before);
        // In the detailed layout `print_lines` has identified the document already.
        if (!selection_.detailed()) pages_.identify(header);
        if (selection_.margin_report) {
            if (selection_.detailed()) pages_.print(name_column(selection_.sort), name_on(header));
            pages_.print_margin_total(sums);
        } else {
            pages_.print(124, picture("$#####.##", sums.selling));
        }
        pages_.line();
        pages_.line();
        pages_.keep_free(BookedPages::free_after);
    }

    // The reset at the end is needed in each sort, but only the sort by customer prints a
    // subtotal.
    void close_customer() {
        if (selection_.sort == 'C' && customer_.shown) {
            pages_.keep_free(BookedPages::free_before);
            pages_.print(product_column, customer_.code.str() + " - " + customer_.name.str() + "Subtotal");
            pages_.line(119, picture("$##,###,###.##", customer_.amount));
            pages_.line();
        }
        customer_ = {};
    }

    BookedPages& pages_;
    const BookedSelection& selection_;
    IVBODY ivbody_;
    CustomerGroup customer_;
    Margin totals_;
};

}  // namespace

void print_by_document(BookedPages& pages, SortedKeys<Integer>& keys) {
    const IVTOP ivtop(pages.station());
    DocumentPrinter printer(pages);
    const bool complete = pages.print_each(keys, [&](const Keyed<Integer>& key) {
        pages.show(42, left(key.key, 6));
        printer.print(ivtop.read(key.link));
    });
    // A printout that was broken off gets no end totals, which would cover only part of the keys.
    if (complete) printer.finish();
}

}  // namespace torvanek::reports
