/*
 * Builds the list of texts and positions that make up the heading of one invoice page. The values
 * are worded first, in French where the invoice asks for it, then joined by the layout's free
 * header lines and sorted. Final adjustments are made on the sorted list.
 */
#include "documents/invoices/invoice_heading.h"

#include "documents/forms/standard_forms.h"
#include "library/common/sorting.h"
#include "library/dates/dates.h"
#include "platform/number_text.h"

namespace torvanek::documents {
namespace {

// Field numbers run on without gaps: heading fields, then order info, then header lines. They tell
// what an item is once sorting has moved it.
constexpr int comment_field = HeadingField::count + int{OrderInfoField::comment};
constexpr int first_header_line_field = HeadingField::count + int{OrderInfoField::count};

// Replaces only the texts that differ in French. A tax code not listed here keeps the text it had
// from `heading_values`, so this must run after that call.
void put_in_french(HeadingTexts& texts, const DocumentHeader& header) {
    auto& info = texts.order_info;
    if (header.is_cash()) texts.heading[HeadingField::sold_to_code] = "COMPTANT";
    info[OrderInfoField::po_date] = FNDATEDOTS(header.po_date);
    info[OrderInfoField::order_date] = FNDATEDOTS(header.order_date);
    info[OrderInfoField::ship_date] = FNDATEDOTS(header.ship_date);
    if (header.tax2_code == "E") info[OrderInfoField::tax2_status] = "EXTRA";
    if (header.tax2_code == "I") info[OrderInfoField::tax2_status] = "INCLUDE";
    if (header.tax1_code == "E") info[OrderInfoField::tax1_number] = "EXTRA";
    if (header.tax1_code == "C") info[OrderInfoField::tax1_number] = "COST";
    if (header.tax1_code == "I") info[OrderInfoField::tax1_number] = "INCLUDE";
    info[OrderInfoField::terms] = upper_case(info[OrderInfoField::terms]);
}

HeadingTexts heading_texts(const Invoice& invoice, int page) {
    const DocumentHeader& header = invoice.header;
    HeadingTexts texts = heading_values(header, sold_to_address(header), invoice.terms);
    // Page 2 of invoice 123456 shows 123456/P2, while the first page shows the bare number.
    texts.heading[HeadingField::invoice_number] =
        header.invoice_number.trimmed() + (page > 1 ? "/P" + std::to_string(page) : "");
    if (invoice.credit_note_mode)
        texts.order_info[OrderInfoField::order_number] = header.credit_note_number.trimmed();
    if (invoice.french) put_in_french(texts, header);
    return texts;
}

void add_header_lines(std::vector<PlacedItem>& items, const FormLayout& layout) {
    for (int index = 0; index < std::ssize(layout.header_lines); ++index) {
        PlacedItem item = {.text = layout.header_lines[index].trimmed(),
                           .field = first_header_line_field + index};
        // An empty header line is still added, but gets no position from the layout.
        if (!item.text.empty()) {
            item.line = layout.header_position.line + index;
            item.column = layout.header_position.column;
        }
        items.push_back(item);
    }
}

/// A header line without a line stands at the top, and one without a column is centred.
void settle_header_line(PlacedItem& item, const FormLayout& layout) {
    const int page_width = layout.characters_per_inch == narrow_pitch ? 102 : 80;
    if (item.line == 0) item.line = item.field - first_header_line_field + 1;
    // A text of 20 characters on a page of 80 starts in column 30. At the narrow pitch the page
    // counts 102 columns, so the same text starts in 41.
    if (item.column == 0) item.column = nearest_even((page_width - length_of(item.text)) / 2.0);
}

}  // namespace

std::vector<PlacedItem> invoice_heading(const Invoice& invoice, const InvoiceLayout& layout, int page) {
    std::vector<PlacedItem> items = heading_items(layout, heading_texts(invoice, page));
    add_header_lines(items, layout);
    SPSTHEAP(items);
    for (PlacedItem& item : items) {
        // Empty header lines are passed over, as there is no text to centre.
        if (item.field >= first_header_line_field && !item.text.empty()) settle_header_line(item, layout);
        if (item.field == comment_field && invoice.firm.comment_in_summary) item.line = 0;
    }
    return items;
}

}  // namespace torvanek::documents
