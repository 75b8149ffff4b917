/*
 * Holds the page handling and the texts that the slips have in common. The methods that print the
 * body call `make_room`, which compares the lines used with the layout's count and calls
 * `start_page` when the page is full; that in turn calls the derived class's `print_heading`.
 * `usual_detail_texts` turns a document line into texts by field, and `print_columns` puts out
 * those for which the layout has a column. `page_` decides both whether a page must be ejected
 * first and whether a page number is printed.
 */
#include "documents/slips/slip.h"

#include <cmath>

#include "documents/forms/line_figures.h"
#include "library/common/rounding.h"
#include "library/common/sorting.h"
#include "library/common/texts.h"

namespace torvanek::documents {
namespace {

constexpr int price_width = 10;
constexpr int page_number_room = 10;

// The price is rounded to 4 decimals and the discount to 2 before they meet; the result is not
// rounded here. A price of 12.50 with a discount of 20 gives 12.50 * 80 / 100 = 10.
double net_price(const DocumentLine& line) {
    return FNROUNDCVD(line.unit_price, 4) * (100 - FNROUND(partial_discount(line), 2)) / 100;
}

// The words replace the amount whatever the extension holds, padded on the left so that they end
// at the column's right edge. Otherwise an extension of 0 or less leaves the column blank.
std::string extension_text(const DocumentLine& line, int width) {
    const Charged charged = how_charged(line);
    if (charged == Charged::included) return FNPADLEFT("Included", width);
    if (charged == Charged::no_charge) return FNPADLEFT("N/C", width);
    return line.extension > 0 ? picture(two_decimals(width), line.extension) : "";
}

/// A slip lists the numbers that its order's records hold. A posting that marks them invoiced has taken
/// them from the order, so the reprinted slip of such an invoice lists none.
GridDocument slip_document(const DocumentHeader& order, bool packing) {
    GridDocument document = grid_document(order, packing);
    document.invoice_number = {};
    return document;
}

}  // namespace

ColumnHeadings usual_column_headings() {
    return {{{"ORDERED", 7},
             {"SHIPPED", 7},
             {"  BIN   ", 8},
             {"PRODUCT", 12},
             {"       D E S C R I P T I O N       ", 35},
             {"  PRICE   ", 10},
             {"UOM", 3},
             {"PACKED", 6},
             {"EXTENSION", 11}}};
}

std::string quantity_text(float quantity, int width) {
    // Rounded first, so that the tests for zero and for a whole number judge the figure that is
    // printed. At width 7, 12 takes the picture `#######` and 2.5 the one with decimals.
    quantity = FNROUND4(quantity);
    if (quantity <= 0) return "";
    return picture(quantity == std::trunc(quantity) ? repeated('#', width) : two_decimals(width), quantity);
}

DetailTexts usual_detail_texts(const DocumentLine& line, int quantity_width, int extension_width) {
    // Fields that are not set here, such as the bin location, stay empty for the caller to fill.
    DetailTexts texts;
    texts[SlipColumn::ordered] = quantity_text(line.ordered_qty, quantity_width);
    texts[SlipColumn::shipped] = quantity_text(line.shipped_qty, quantity_width);
    texts[SlipColumn::product_code] = line.is_non_stock() ? "" : line.item_code.trimmed();
    texts[SlipColumn::description] = line.description.trimmed();
    texts[SlipColumn::list_price] = price_text(net_price(line), price_width);
    texts[SlipColumn::unit_of_measure] = line.unit_of_measure.trimmed();
    texts[SlipColumn::extension] = extension_text(line, extension_width);
    return texts;
}

void Slip::start_page() {
    // Counted before anything is printed, since `end_title_line` reads the number. The
    // continuation text has to precede the eject to land on the page being left, and `begin_body`
    // follows the heading so that the body starts below it. Must not be called from this class's
    // constructor, as `print_heading` is pure virtual here.
    if (++page_ > 1) {
        print_continuation();
        sheet.eject();
    }
    print_heading();
    sheet.begin_body();
}

void Slip::make_room() {
    // With a count of 20, a page that has 19 lines takes one more; at 20 a new page begins.
    if (sheet.body_lines() >= layout.detail_line_count) start_page();
}

int Slip::centred(int length) const {
    // Dividing by 2.0 keeps the half for the rounding: a text of 17 on a line of 80 gives 31.5,
    // hence column 32.
    return nearest_even((job.line_width - length) / 2.0);
}

void Slip::end_title_line() {
    if (page_ > 1) sheet.print(job.line_width - page_number_room, picture("Page ##", page_));
    sheet.line();
}

HeadingTexts Slip::heading_texts() const {
    // A cash order shows its bill-to address instead of the sold-to one. If the customer is not
    // found, the telephone number stays as `heading_values` left it.
    HeadingTexts texts =
        heading_values(order, order.is_cash() ? bill_to_address(order) : sold_to_address(order),
                       find_terms(job.arterm, order.terms_number));
    if (const auto customer = find_customer(job.customers, order.customer_code))
        texts.heading[HeadingField::telephone_number] = customer->fields.phone_number.str();
    return texts;
}

void Slip::print_heading_items(const HeadingTexts& texts) {
    std::vector<PlacedItem> items = heading_items(layout, texts);
    SPSTHEAP(items);
    for (const PlacedItem& item : items) sheet.place(item.position(), item.text);
}

void Slip::print_column_headings(const ColumnHeadings& headings) {
    // `print_columns` ends a line even when there are no columns, so two empty lines would go out
    // without this return.
    if (columns_.empty()) return;
    DetailTexts titles, rules;
    for (int field = 0; field < SlipColumn::count; ++field) {
        titles[field] = headings[field].text;
        rules[field] = repeated('-', headings[field].dashes);
    }
    print_columns(titles);
    print_columns(rules);
}

void Slip::print_detail(const DocumentLine& line, const DetailTexts& texts, int rule_width) {
    make_room();
    if (line.is_comment()) {
        DetailTexts comment;
        comment[SlipColumn::description] = texts[SlipColumn::description];
        return print_columns(comment);
    }
    print_columns(texts);
    sheet.separate_details(rule_width);
    for (const auto& [top, bottom] : slip_grid_lines(
             job.grids.of(line, slip_document(order, job.request.kind == SlipKind::packing_slip)))) {
        // Room is checked after a pair and not between its lines, so that both stay on one page.
        sheet.line(description_column(), top);
        sheet.line(description_column(), bottom);
        make_room();
    }
}

void Slip::print_blank_line() {
    make_room();
    sheet.line();
}

void Slip::print_remark(std::string_view text) {
    make_room();
    sheet.line(description_column(), text);
}

void Slip::print_down_payment() {
    if (deposit() > 0) print_remark(picture("Down payment $###,###.##", deposit()));
}

void Slip::print_general_messages() {
    for (const auto& message : layout.general_messages) {
        if (!message.blank()) print_remark(message.trimmed());
    }
}

double Slip::deposit() const {
    // Rounded before it is compared with 0, so that the test and the printed amount rest on the
    // same figure.
    return FNROUNDCVD(order.deposit_or_restocking, 2);
}

void Slip::print_columns(const DetailTexts& texts) {
    for (const auto& [column, field] : columns_) sheet.print(column, texts[field]);
    sheet.line();
}

}  // namespace torvanek::documents
