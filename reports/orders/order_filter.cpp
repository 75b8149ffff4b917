/*
 * Decides which documents, and which of their lines, a report takes. admits looks at the header
 * alone, while product_lines reads the document's lines, and carries does so only when a product
 * was chosen.
 */
#include "reports/orders/order_filter.h"

namespace torvanek::reports {

bool OrderFilter::admits(const DocumentHeader& header, std::string_view date) const {
    // Type 'B' wants is_back_order() true and 'N' wants it false; 'A' skips the test. In the same
    // way all_dates makes the range of dates irrelevant.
    return bill_to.holds(header.bill_to()) && numbers.holds(document_number(header)) &&
           (all_dates || dates.holds(date)) && division.admits(header.division) &&
           profit_center.admits(header.profit_center) && sales_rep.admits(header.salesrep_code) &&
           (type == 'A' || header.is_back_order() == (type == 'B'));
}

DocumentLines product_lines(const IVBODY& ivbody, const DocumentHeader& header, const CodeFilter& product) {
    DocumentLines lines = live_lines(ivbody, header);
    std::erase_if(lines, [&](const Numbered<DocumentLine>& line) {
        return line.fields.is_comment() || !product.admits(line.fields.item_code);
    });
    return lines;
}

bool carries(const IVBODY& ivbody, const DocumentHeader& header, const CodeFilter& product) {
    // For all products the lines are not read, so a document of comments alone passes too.
    return product.all() || !product_lines(ivbody, header, product).empty();
}

RightText<6> document_number(const DocumentHeader& header) {
    return header.is_credit_note() ? header.credit_note_number : header.order_number;
}

Text<35> payer_name(const DocumentHeader& header) {
    return header.bill_to_name.blank() ? header.ship_to_name : header.bill_to_name;
}

}  // namespace torvanek::reports
