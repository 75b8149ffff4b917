/*
 * Works out what a sale leaves unshipped and builds the header and lines of an order for the rest.
 * `short_quantity` decides for all the other functions whether a line is short, so they agree with
 * each other. Nothing is stored here; the results are plain values for the caller.
 */
#include "posting/calculation/back_order.h"

#include <algorithm>
#include <bit>

#include "library/dates/dates.h"

namespace torvanek::posting {

double short_quantity(const DocumentLine& line) {
    if (line.is_comment()) return 0;
    // Rounding before and after the subtraction keeps tiny binary differences from making a line
    // short. Ordered 10 and shipped 7.5 give 2.5; shipping 12 of 10 gives 0, not -2.
    return FNMAX(FNROUND(FNROUND(line.ordered_qty, 4) - FNROUND(line.shipped_qty, 4), 4), 0);
}

bool any_line_is_short(const DocumentLines& lines) {
    return std::ranges::any_of(lines, [](const auto& line) { return short_quantity(line.fields) > 0; });
}

std::vector<ShortLine> short_lines(const Sale& sale) {
    std::vector<ShortLine> lines;
    for (const SaleLine& sold : sale.lines) {
        if (const double quantity = short_quantity(sold.line); quantity > 0)
            lines.push_back({trim_right(sold.line.item_code.view()), quantity});
    }
    return lines;
}

DocumentHeader back_order_header(const Sale& sale, const DocumentHeader& invoice, int number) {
    // A copy, so whatever is not reset below carries over from the invoice, among it the invoice
    // number and date that `back_order_lines` prints in its note.
    DocumentHeader order = invoice;
    order.status = DocumentStatus::order;
    order.order_number = std::to_string(number);
    if (sale.header.has_new_ship_to()) order.new_ship_or_weight = new_ship_to_mark;
    order.job_backorder_flag = back_order_mark;
    order.paid_flag = "N";
    order.commission_total = 0;
    order.charge_lines.fill(ChargeLine::blank());
    for (Double* amount : {&order.discount_amount, &order.deposit_or_restocking, &order.lines_subtotal,
                           &order.lines_tax1_gross, &order.lines_tax2_gross, &order.lines_discounted,
                           &order.lines_tax1, &order.lines_tax2, &order.charges_total, &order.charges_tax1,
                           &order.charges_tax2, &order.document_total, &order.lines_tax2_included}) {
        *amount = 0;
    }
    // Cleared so that the new order does not point at the records the invoice is linked to.
    order.next_order_record = 0;
    order.first_line_record = 0;
    return order;
}

DocumentLine back_order_line(const DocumentLine& line) {
    DocumentLine rest = line;
    rest.ordered_qty = rest.backordered_qty = short_quantity(line);
    rest.shipped_qty = 0;
    rest.extension = 0;
    rest.commission_percent = 0;
    // The invoice has moved the whole of that quantity.
    rest.total_multiplier = 0;
    return rest;
}

std::vector<DocumentLine> back_order_lines(const Sale& sale, const DocumentHeader& back_order) {
    const DocumentLine blank_line = {.customer_code = back_order.customer_code,
                                     .location = back_order.division,
                                     .tax2_base = std::bit_cast<Single>(Text<sizeof(Single)>())};
    // The second of these two lines stays blank and parts the note from the goods.
    std::vector<DocumentLine> lines(2, blank_line);
    lines.front().description = "Back order inv# " + back_order.invoice_number.trimmed() + " (" +
                                FNDATEDOTS(back_order.invoice_date) + ")";

    // True while comments belong to a short line just copied. Given a short item, a comment, a
    // blank comment and another comment, the first three are copied and the last is dropped. An
    // item that is not short drops its comments as well.
    bool copies_comments = false;
    for (const SaleLine& sold : sale.lines) {
        if (!sold.line.is_comment()) {
            copies_comments = short_quantity(sold.line) > 0;
            if (copies_comments) lines.push_back(back_order_line(sold.line));
        } else if (copies_comments) {
            lines.push_back(sold.line);
            copies_comments = !sold.line.description.blank();
        }
    }
    // Done last, so that comments copied from the sale get the new number too.
    for (DocumentLine& line : lines) line.document_number = back_order.order_number;
    return lines;
}

}  // namespace torvanek::posting
