/*
 * Prints the booked report item by item, from keys that each link a document line and its header.
 * `BookedProductPrinter` reads both records, prints the line if the layout and the margin limit
 * allow it, and adds it to the sums of the item and of the report. A new item code closes the item
 * before it, so the keys must bring an item's lines together. Whether a document may be seen is
 * decided beforehand and looked up in `shown`, which is held by reference and must outlive the
 * printing.
 */
#include "library/common/rounding.h"
#include "reports/booked/booked_pages.h"

namespace torvanek::reports {
namespace {

constexpr int value_column = 124;

/// The item whose lines are being added up, shown or not.
struct ProductGroup {
    Text<12> code;
    Text<35> description;
    double ordered = 0;
    double shipped = 0;
    double quantity = 0;
    Margin sums;
    /// The subtotal is printed when one of the item's documents may be seen.
    bool shown = false;
};

class BookedProductPrinter {
public:
    BookedProductPrinter(BookedPages& pages, const ShownDocuments& shown)
        : pages_(pages),
          selection_(pages.selection),
          ivtop_(pages.station()),
          ivbody_(pages.station()),
          shown_documents_(shown) {}

    void print(const LineLink& link) {
        const DocumentHeader header = ivtop_.read(link.header);
        const DocumentLine line = ivbody_.read(link.line);
        // Closing comes before anything of this line is printed or added, so that the former
        // item's subtotal stands above it and its sums stay apart. On the first line there is
        // nothing shown yet and nothing is printed.
        if (line.item_code != product_.code) close_product();
        pages_.show(39, line.item_code);
        pages_.keep_free(BookedPages::free_before);

        const BookedLine figures = pages_.figures_of(header, line);
        // `at` is reached only when the margin report has a limit, the same condition under which
        // `report_by_product` fills the table. It then holds an entry for each document that has a
        // key.
        const bool shown = selection_.shows_all() || shown_documents_.at(link.header);
        if (shown && selection_.detailed()) print_line(header, line, figures);

        product_.code = line.item_code;
        product_.description = line.description;
        // The quantities count what moved either way, shipped or returned: a credit note's add to them,
        // though its amount comes off the item's value.
        product_.ordered += FNROUND(line.ordered_qty, 2);
        product_.shipped += FNROUND(line.shipped_qty, 2);
        product_.quantity += figures.quantity;
        product_.sums.add(figures.extension, figures.cost);
        // One shown line is enough for a subtotal, which then covers the hidden lines as well:
        // 100.00 hidden and 50.00 shown give 150.00.
        product_.shown |= shown;
        totals_.add(figures.extension, figures.cost);
    }

    void finish() {
        // No further line comes to close the last item.
        close_product();
        pages_.print_end_totals(totals_);
    }

private:
    void print_line(const DocumentHeader& header, const DocumentLine& line, const BookedLine& figures) {
        pages_.print(1, line.item_code);
        pages_.identify(header);
        pages_.print_figures(line, figures);
        if (!selection_.margin_report) pages_.print(value_column, picture("######.##", figures.extension));
        pages_.line();
    }

    void close_product() {
        if (product_.shown) print_subtotal();
        product_ = {};
    }

    void print_subtotal() {
        pages_.keep_free(BookedPages::free_before);
        // In the summarized layout this row is all that is printed of the item, so it is not
        // called a subtotal.
        pages_.print(1, product_.code.str() + " - " + product_.description.str() +
                            (selection_.detailed() ? "Subtotal" : ""));
        if (selection_.margin_report) {
            pages_.print(76, picture("####.##", product_.quantity));
            pages_.print_margin_total(product_.sums);
        } else {
            pages_.print_quantities(product_.ordered, product_.shipped);
            // The same amount goes into both columns; the second is the one where `print_line`
            // puts a line's extension.
            for (int column : {111, value_column})
                pages_.print(column, picture("######.##", product_.sums.selling));
        }
        pages_.line();
        if (selection_.detailed()) pages_.line();
    }

    BookedPages& pages_;
    const BookedSelection& selection_;
    IVTOP ivtop_;
    IVBODY ivbody_;
    const ShownDocuments& shown_documents_;
    ProductGroup product_;
    Margin totals_;
};

}  // namespace

void print_by_product(BookedPages& pages, SortedKeys<LineLink>& keys, const ShownDocuments& shown) {
    BookedProductPrinter printer(pages, shown);
    if (pages.print_each(keys, [&](const Keyed<LineLink>& key) { printer.print(key.link); }))
        printer.finish();
}

}  // namespace torvanek::reports
