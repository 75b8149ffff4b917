/*
 * Spreads one document over as many forms as it needs. A page begins with its heading, a feed to
 * the first detail line and, for a credit note, a banner. Sending a line does not turn the page:
 * the caller asks for a turn at the points where a break may fall. A turn marks the form as
 * continued, ejects it and begins the next page.
 */
#include "documents/invoices/invoice_pages.h"

#include <array>

#include "documents/invoices/invoice_heading.h"

namespace torvanek::documents {
namespace {

struct MarkPlace {
    int field = 0;
    int indent = 0;
};

constexpr int amount_mark_indent = 4;

/// For the continuation mark of a form without summary fields: the first of these that has a column.
constexpr auto mark_places = std::to_array<MarkPlace>({{InvoiceColumn::extension, amount_mark_indent},
                                                       {InvoiceColumn::selling_price, 2},
                                                       {InvoiceColumn::description, 6},
                                                       {InvoiceColumn::product_code, 3}});

/// From the customer code over the sold-to address to the first field of the ship-to address.
constexpr std::size_t items_to_second_code = 6;

}  // namespace

InvoicePages::InvoicePages(Station& station, const Invoice& invoice, const InvoiceLayout& layout)
    : invoice_(invoice), layout_(layout), sheet_(station, layout) {
    begin_page();
}

void InvoicePages::line(const FormLine& texts) {
    print(texts);
    sheet_.line();
}

void InvoicePages::turn_when_full() {
    // With a `detail_line_count` of 30, a body count of 30 stays on the page and 31 turns it.
    if (sheet_.body_lines() > layout_.detail_line_count) turn_page();
}

void InvoicePages::turn_when_at_summary() {
    sheet_.completed_lines() >= layout_.summary_start_line ? turn_page() : turn_when_full();
}

void InvoicePages::print_below(int layout_line, const FormLine& texts) {
    sheet_.feed_to(layout_line + 1);
    print(texts);
}

void InvoicePages::print(const FormLine& texts) {
    for (const auto& [column, text] : texts) sheet_.print(column, text);
}

void InvoicePages::begin_page() {
    // Counted before the heading is built, because `invoice_heading` takes the page number; the
    // first page is 1.
    ++page_;
    print_heading();
    sheet_.feed_to(layout_.detail_start_line);
    sheet_.begin_body();
    if (invoice_.prints_as_credit_note()) print_credit_note_banner();
}

void InvoicePages::turn_page() {
    print_continuation_mark();
    // The continuation mark leaves its line open, so the line is ended before the form is ejected.
    sheet_.line();
    sheet_.eject();
    begin_page();
}

void InvoicePages::print_heading() {
    const std::vector<PlacedItem> items = invoice_heading(invoice_, layout_, page_);
    for (std::size_t index = 0; index < items.size(); ++index) {
        const PlacedItem& item = items[index];
        // Unplaced items are skipped here but stay in the list, because the offset below counts
        // them as well.
        if (!item.position().placed()) continue;
        sheet_.place(item.position(), item.text);
        // The code is printed again in the column of the item six places further on: at index 2
        // that is `items[8]`. This depends on the order in which `invoice_heading` returns its
        // items.
        if (item.field == HeadingField::sold_to_code && invoice_.firm.repeats_customer_code &&
            index + items_to_second_code < items.size()) {
            sheet_.tab(items[index + items_to_second_code].column);
            sheet_.print(item.text);
        }
    }
}

void InvoicePages::print_credit_note_banner() {
    const int column = layout_.description_column();
    const std::string title =
        invoice_.worded("**   C R E D I T   N O T E   **", "* N O T E   D E   C R E D I T *");
    // The star rows take their length from the title, which differs between the languages.
    const std::string stars = repeated('*', length_of(title));
    for (const std::string& text : {stars, title, stars}) sheet_.line(column, text);
    sheet_.line();
}

void InvoicePages::print_continuation_mark() {
    const std::string mark = invoice_.worded("Cont'd", "CONT'D");
    // The last item in print order stands lowest on the form, so the mark goes below the summary
    // fields.
    if (const SummaryItem& last = layout_.summary_items.back(); last.placed())
        return print_below(last.line, {{last.column, blanks(amount_mark_indent) + mark}});
    for (const auto [field, indent] : mark_places) {
        // A column of 0 means that the form does not have it. With the extension at column 60 the
        // mark starts after four blanks, at 64.
        if (const int column = layout_.detail_columns[field]; column > 0)
            return sheet_.print(column, blanks(indent) + mark);
    }
    sheet_.print(1, mark);
}

}  // namespace torvanek::documents
