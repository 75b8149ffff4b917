/*
 * Turns one document line into the texts and columns of a form line, following the order of the
 * layout's columns. A discount is shown either in its own column or on a second line, and in the
 * second case the extension moves down with it. List total and discount are handed back as sums
 * for the totals, so they are filled only when the matching text is made.
 */
#include "documents/invoices/invoice_details.h"

#include "documents/forms/line_figures.h"
#include "library/common/rounding.h"
#include "library/common/texts.h"

namespace torvanek::documents {
namespace {

constexpr int quantity_width = 6;
constexpr int percent_width = 5;
constexpr int price_width = 8;
constexpr int extension_width = 10;
constexpr int stock_quantity_width = 7;
/// How far left of the selling price the stock quantity begins, and of the extension a job's text.
constexpr int stock_quantity_offset = 9;
constexpr int job_text_offset = 68;

// Zero and negative quantities print as blanks.
std::string quantity_text(float quantity) {
    return quantity > 0 ? FNPADLEFT(trim_left(number_text(quantity)), quantity_width) : "";
}

// Keeps references to its arguments, so it must not outlive them. `make` appends to `detail_`, so
// one maker serves one line and one call.
class DetailMaker {
public:
    DetailMaker(const Invoice& invoice, const InvoiceLayout& layout, const DocumentLine& line,
                const Item& item)
        : invoice_(invoice), layout_(layout), line_(line), item_(item) {}

    InvoiceDetail make() {
        for (const auto [column, field] : layout_.details) {
            // The two prices add their own entries because they can yield none or two. Any other
            // field adds exactly one, and an empty text still moves the head to its column.
            if (field == InvoiceColumn::selling_price) {
                add_selling_price(column);
            } else if (field == InvoiceColumn::list_price) {
                add_list_price(column);
            } else {
                detail_.line.push_back({column, text_of(field)});
            }
        }
        if (has_discount_line()) add_discount_line();
        return detail_;
    }

private:
    double unit_price() const { return FNROUNDCVD(line_.unit_price, 4); }
    double stock_shipped() const { return stock_quantity(line_, FNROUND(line_.shipped_qty, 4)); }
    bool shows_discount() const { return !line_.is_comment() && partial_discount(line_) > 0; }

    // A line of its own needs a layout without a discount column, and a price other than zero,
    // since otherwise the amount taken off would be nothing.
    bool has_discount_line() const {
        return layout_.discount_lines && layout_.detail_columns[InvoiceColumn::discount] <= 0 &&
               shows_discount() && unit_price() != 0;
    }

    // The order of the tests matters: description and extension come before the comment check, so
    // a comment line can still show both, while its other columns stay blank.
    std::string text_of(int field) const {
        if (field == InvoiceColumn::description) return line_.description.trimmed();
        if (field == InvoiceColumn::extension)
            return has_discount_line() ? "" : extension_text(how_charged(line_));
        if (line_.is_comment()) return "";
        switch (field) {
            case InvoiceColumn::ordered: return quantity_text(FNROUNDCVS(line_.ordered_qty, 5));
            case InvoiceColumn::shipped: return quantity_text(FNROUNDCVS(line_.shipped_qty, 5));
            // Backorders show only when the header's flag is "Y".
            case InvoiceColumn::backordered:
                return invoice_.header.job_backorder_flag == "Y" ? quantity_text(backordered_quantity(line_))
                                                                 : "";
            case InvoiceColumn::product_code: return line_.is_stock() ? line_.item_code.trimmed() : "";
            case InvoiceColumn::unit_of_measure:
                return line_.is_stock() ? line_.unit_of_measure.trimmed() : "";
            case InvoiceColumn::discount:
                return shows_discount() ? fitted(number_text(FNROUND4(line_.discount_percent)), percent_width)
                                        : "";
            case InvoiceColumn::vendor_code: return item_.vendor_item_code.trimmed();
            default: return "";
        }
    }

    std::string extension_text(Charged charged) const {
        // These words are padded to ten characters, the width of the amount picture below, so they
        // end in the same column as the figures. A zero extension stays blank.
        if (charged == Charged::included) return invoice_.worded("  Included", "   INCLUDE");
        if (charged == Charged::no_charge) return invoice_.worded("       N/C", "SANS FRAIS");
        const double extension = FNROUNDCVD(line_.extension, 2);
        return extension != 0 ? picture("#######.##", extension) : "";
    }

    void add_list_price(int column) {
        const double list_price = FNROUNDCVD(item_.list_price, 2);
        const bool shown = list_price != 0 && invoice_.shows_list_prices;
        detail_.line.push_back({column, shown ? price_text(list_price, price_width) : ""});
        // Firms that give list prices on request also get the extended list price, directly right
        // of the unit price. Twelve shipped at 5.00 add 60.00, which is also the line's
        // `list_total`.
        if (!shown || !invoice_.firm.list_prices_on_request) return;
        detail_.sums.list_total = FNROUND(stock_shipped() * list_price, 2);
        detail_.line.push_back({column + price_width, price_text(detail_.sums.list_total, extension_width)});
    }

    void add_selling_price(int column) {
        if (line_.is_comment()) return;
        // Either factor above zero brings out the stock quantity. For a price in column 56 it
        // starts in 47 and, being seven wide, leaves two columns free before the price.
        if (FNROUNDCVS(line_.conversion_factor, 2) + FNROUNDCVS(line_.total_multiplier, 2) > 0) {
            const std::string quantity = number_text(FNROUND(stock_shipped(), 4)) + "#";
            detail_.line.push_back({column - stock_quantity_offset, fitted(quantity, stock_quantity_width)});
        }
        // For net prices the discount is already in the price: 25 percent off 8.00 prints 6.00.
        const double price = invoice_.firm.prints_net_prices
                                 ? (100 - FNROUND(line_.discount_percent, 4)) * unit_price() / 100
                                 : unit_price();
        if (price != 0) detail_.line.push_back({column, price_text(price, price_width)});
    }

    void add_discount_line() {
        // The price applies to as many units as the multiplier says, and zero counts as one. For
        // 200 shipped at 5.00 per 100 with 10 percent off, the amount is 200 * 10 / (100 * 100) *
        // 5.00 = 1.00.
        const double multiplier = FNROUNDCVD(line_.price_multiplier, 2);
        const double amount = stock_shipped() * FNROUND(line_.discount_percent, 4) /
                              ((multiplier > 0 ? multiplier : 1) * 100) * unit_price();
        const std::string pattern =
            invoice_.worded("    Less ##.## % discount $#####.##", "   MOINS ##.## % ESCOMPTE $#####.##");
        FormLine line = {{layout_.description_column(), picture(pattern, partial_discount(line_), amount)}};
        // The extension was left blank on the line above, so it is printed here, provided that the
        // layout has a column for it.
        if (layout_.extension_column() > 0)
            line.push_back({layout_.extension_column(), extension_text(how_charged(line_, 2))});
        detail_.discount_line = line;
        detail_.sums.discount_given = amount;
    }

    const Invoice& invoice_;
    const InvoiceLayout& layout_;
    const DocumentLine& line_;
    const Item& item_;
    InvoiceDetail detail_;
};

}  // namespace

InvoiceDetail invoice_detail(const Invoice& invoice, const InvoiceLayout& layout, const DocumentLine& line,
                             const Item& item) {
    return DetailMaker(invoice, layout, line, item).make();
}

// With the extension in column 70, the text starts in column 2. The job's wording is taken as it
// is, without going through `DetailMaker`.
FormLine job_detail(const InvoiceLayout& layout, const DocumentLine& line) {
    return {{layout.extension_column() - job_text_offset, line.job_text()}};
}

}  // namespace torvanek::documents
