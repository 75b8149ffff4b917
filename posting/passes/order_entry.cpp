/*
 * Rewrites the order's header as the posted document and, if goods are short, opens a back order
 * for them. The answers, the calculated totals and the charges are entered in a copy of the
 * header, which replaces the record. For an invoice with a back order wanted, each short line then
 * gets its quantity stored and its item's commitments raised. The back order is built last, from
 * the sale and the finished invoice header, and its number goes back to the caller.
 */
#include <bit>

#include "posting/calculation/back_order.h"
#include "posting/passes/passes.h"
#include "records/items/commitments.h"

namespace torvanek::posting {
namespace {

/// In the document's currency, as the invoice prints it.
PostedChargeLine posted_charge(const Books& books, const ChargeFigures& figures) {
    const auto& [line, description, flag] = figures.charge;
    // The same fields hold different things under this rule: without it the charge as entered and
    // its tax percentages, with it the calculated amount and the tax amounts.
    if (!books.rules.stores_charge_taxes)
        return {description, line.charge_amount, line.charge_tax1_percent, line.charge_tax2_percent, flag};

    const auto& account = books.account(line.charge_account);
    // A charge whose account is not found is stored with record number 0.
    const Integer account_record = account ? account->record : 0;
    // The record number follows the "C" as the raw bytes of the integer, not as digits, so the
    // text is as long as the integer is wide.
    const std::string credited_to = "C" + std::bit_cast<Text<sizeof(Integer)>>(account_record).str();
    return {description, figures.amount, figures.taxes.tax1, figures.taxes.tax2_added, flag, {credited_to}};
}

void enter_answers(const Posting& posting, DocumentHeader& header) {
    const Answers& answers = posting.sale.answers;
    const bool credit = posting.sale.is_credit_note();
    header.status = credit ? DocumentStatus::posted_credit_note : DocumentStatus::invoice;
    header.invoice_number = posting.number;
    header.invoice_date = answers.date;
    header.new_ship_or_weight = credit ? "" : answers.weight;
    // A job's own mark stays in this field when the rules keep it; otherwise the back order answer
    // overwrites it.
    if (!header.is_job() || !posting.sale.rules.keeps_job_mark)
        header.job_backorder_flag = answers.back_order ? "Y" : "N";
    header.paid_flag = answers.paid ? "Y" : "N";
    header.carton_count = credit ? 0 : answers.cartons;
    header.discount_percent = answers.discount.percent;
    header.discount_amount = answers.discount.amount;
    // Without a restocking answer the field keeps what the order had in it, so it must not be
    // cleared here.
    if (answers.restocking) header.deposit_or_restocking = posting.figures.lines.restocking_charge;
    header.cheque_number = answers.cheque_number;
}

void enter_totals(const Figures& figures, DocumentHeader& header) {
    header.lines_subtotal = figures.lines.gross_line_total;
    header.lines_tax2_gross = figures.lines.gross_tax2_added;
    header.lines_discounted = figures.lines.line_total;
    header.lines_tax1 = figures.lines.taxes.tax1;
    header.lines_tax2 = figures.lines.taxes.tax2();
    header.charges_total = figures.charges.charges_converted;
    header.charges_tax1 = figures.charges.taxes.tax1;
    header.charges_tax2 = figures.charges.taxes.tax2();
    header.document_total = figures.document_total;
    header.lines_tax2_included = figures.lines.tax2_included_amount;
}

DocumentHeader write_invoice(const Posting& posting) {
    DocumentHeader header = posting.sale.header;
    enter_answers(posting, header);
    enter_totals(posting.figures, header);
    const auto& charges = posting.figures.charges.each;
    // Runs over the header's slots rather than the charges, so that slots past the last charge are
    // overwritten with empty ones. With two charges, slots 0 and 1 are filled and the rest
    // emptied.
    for (std::size_t i = 0; i < header.charge_lines.size(); ++i) {
        header.charge_lines[i] = ChargeLine::holding(
            i < charges.size() ? posted_charge(posting.books, charges[i]) : PostedChargeLine{});
    }
    posting.books.ivtop.write(posting.order_record, header);
    return header;
}

void note_short_line(const Books& books, const SaleLine& sold) {
    DocumentLine line = sold.line;
    line.backordered_qty = short_quantity(line);
    books.ivbody.write(sold.record, line);

    // A line with a total multiplier had nothing back-ordered. The rest of it, which has none, does.
    const double added = commitment_of(back_order_line(line)).backordered - commitment_of(line).backordered;
    // A change that rounds to zero at four decimals leaves the item record unwritten.
    if (!sold.item || FNROUND(added, 4) == 0) return;
    // The item is read again because `sold.item` dates from before the passes, and an earlier
    // short line of the same item may have changed the record since.
    Item item = books.items.inventor.read(sold.item->record);
    commit(item, {.backordered = added});
    books.items.inventor.write(sold.item->record, item);
}

std::string write_back_order(const Posting& posting, const DocumentHeader& invoice) {
    const Books& books = posting.books;
    // Without a serial pass the posting holds no lock of `INSERIAL`, and reads it as it stands.
    const INSERIAL inserial = books.inserial ? *books.inserial : INSERIAL(books.station);
    const int number = take_order_number(books.customers.arcusts, books.ivtop, inserial,
                                         posting.customer_record, highest_back_order_number);
    DocumentHeader back_order = back_order_header(posting.sale, invoice, number);
    append_lines(books.ivbody, back_order, back_order_lines(posting.sale, back_order));
    append_document(books.ivtop, books.customers.arcusts, posting.customer_record, back_order);
    return back_order.order_number.str();
}

}  // namespace

std::string post_order_entry(const Posting& posting) {
    const Sale& sale = posting.sale;
    posting.progress.begin(Pass::order_entry);
    const DocumentHeader invoice = write_invoice(posting);
    // The header is already written by now. Credit notes, and invoices without a wanted back
    // order, need nothing more.
    if (sale.is_credit_note() || !sale.answers.back_order) return "";

    bool any_short = false;
    for (const SaleLine& sold : sale.lines) {
        if (short_quantity(sold.line) == 0) continue;
        note_short_line(posting.books, sold);
        any_short = true;
    }
    // An order number is taken only if some line was short, so a complete shipment uses none up.
    return any_short ? write_back_order(posting, invoice) : "";
}

}  // namespace torvanek::posting
