/*
 * Saves, deletes and renumbers documents, with one `Update` around each operation. The update is
 * opened before the data that decides the outcome is read, and is committed only after the last
 * write, so a refusal returns without a commit. An opened document is first compared with the copy
 * the draft was made from. What is then stored is a merge: entered values from the draft, and the
 * values that other programs maintain from the stored record.
 */
#include "order_header/document_changes.h"

#include "library/lookup/division_lists.h"
#include "platform/files/update.h"
#include "records/customers/customer_files.h"
#include "records/items/commitments.h"
#include "records/items/serials.h"

namespace torvanek::order_header {
namespace {

/// The pop-up's details, with everything else from the header.
Customer customer_to_add(const Draft& draft) {
    // Terms come from the header and not from `draft.customer`: when a new customer is billed to
    // another one, `take_sales_terms` has put the payer's terms there, and the new record inherits
    // them. Fields that the header lacks, such as the comment, stay as they are in
    // `draft.customer`.
    const DocumentHeader& header = draft.header;
    Customer customer = draft.customer;
    customer.bill_to_code = header.bill_to_code;
    customer.name = header.ship_to_name;
    customer.address_line1 = header.ship_to_address_line1;
    customer.address_line2 = header.ship_to_address_line2;
    customer.address_line3 = header.ship_to_address_line3;
    customer.postal_code = header.ship_to_postal_code;
    customer.salesrep_code = header.salesrep_code;
    customer.terms_number = header.terms_number;
    customer.tax1_code = header.tax1_code;
    customer.tax2_code = header.tax2_code;
    customer.tax2_rate = header.tax2_rate;
    customer.currency = header.currency;
    customer.delivery_terms = header.delivery_terms;
    customer.ship_via = header.ship_via;
    return customer;
}

/// What line entry, deposits, printing and posting have put into the record.
void carry_over(DocumentHeader& header, const DocumentHeader& stored) {
    // For a new document `stored` comes from `empty_document`, so the same copying gives it its
    // status and number and resets the rest. A field that is missing here would be saved with the
    // draft's value, undoing what was stored for it.
    header.status = stored.status;
    header.order_number = stored.order_number;
    header.credit_note_number = stored.credit_note_number;
    header.invoice_number = stored.invoice_number;
    header.invoice_date = stored.invoice_date;
    header.job_backorder_flag = stored.job_backorder_flag;
    header.commission_total = stored.commission_total;
    header.discount_percent = stored.discount_percent;
    header.discount_amount = stored.discount_amount;
    header.deposit_or_restocking = stored.deposit_or_restocking;
    header.charge_lines = stored.charge_lines;
    header.lines_tax1_gross = stored.lines_tax1_gross;
    header.lines_tax2_gross = stored.lines_tax2_gross;
    header.charges_tax1 = stored.charges_tax1;
    header.charges_tax2 = stored.charges_tax2;
    header.lines_tax2_included = stored.lines_tax2_included;
    header.next_order_record = stored.next_order_record;
    header.first_line_record = stored.first_line_record;
    header.reserved = stored.reserved;
}

/// A back order may still hold these from the invoice that it came from.
void clear_posting_fields(DocumentHeader& header) {
    if (!header.has_new_ship_to()) header.new_ship_or_weight = "";
    header.paid_flag = "";
    header.cheque_number = "";
    header.carton_count = 0;
    header.lines_subtotal = header.lines_discounted = header.lines_tax1 = header.lines_tax2 = 0;
    header.charges_total = header.document_total = 0;
}

DocumentHeader header_to_store(DocumentHeader entered, const DocumentHeader& stored,
                               const SHAREDBLOCK& shared) {
    carry_over(entered, stored);
    clear_posting_fields(entered);
    if (entered.bill_to_code.blank()) entered.bill_to_code = same_customer;
    // Has to follow `carry_over`, which puts the stored flag back and would wipe out the mark.
    if (shared.called_by_job_costing()) entered.job_backorder_flag = job_order_mark;
    return entered;
}

DocumentHeader empty_document(const SHAREDBLOCK& shared, int number) {
    // Orders and credit notes draw on the same counter; the mode only decides which field receives
    // the number. Number 1234 becomes the credit note number in credit note mode and the order
    // number otherwise, and the other field stays blank.
    const RightText<6> text = std::to_string(number);
    if (shared.credit_note_mode()) return {.status = DocumentStatus::credit_note, .credit_note_number = text};
    return {.status = DocumentStatus::order, .order_number = text};
}

bool taxes_tax(const SHAREDBLOCK& shared, const DocumentHeader& header) {
    const DivisionRecord* division = find_division(shared, header.division, header.profit_center);
    // A division that is not in the list counts as one that does not tax tax.
    return division != nullptr && division->charges_tax_on_tax();
}

/// Whether the lines must be entered again: their taxes, commission or stock would be wrong as they stand.
bool affects_lines(Station& station, const DocumentHeader& before, const DocumentHeader& after) {
    if (before.tax1_code != after.tax1_code || before.tax1_rate != after.tax1_rate ||
        before.tax2_code != after.tax2_code || before.tax2_rate != after.tax2_rate ||
        before.salesrep_code != after.salesrep_code) {
        return true;
    }
    // The lines hold their commitments at the stock location of the division.
    const ItemFiles items(station);
    // Locations are compared and not division codes: moving an order between two divisions that
    // share a stock location leaves its lines valid, unless only one of them charges tax on tax.
    return items.stock_location(before.division) != items.stock_location(after.division) ||
           taxes_tax(station.shared, before) != taxes_tax(station.shared, after);
}

void free_serials(const ItemFiles& items, const INSERIAL& inserial, const DocumentHeader& order,
                  const DocumentLines& lines) {
    for (const auto& [record, line] : lines) {
        const auto item = line.is_stock() ? find_item(items, line.item_code, line.location) : std::nullopt;
        // Lines that are not stock, and items no longer on file, have no serial numbers to look
        // up.
        if (!item) continue;
        for (const auto& serial : reserved_serials(inserial, item->fields, order)) {
            // Serial numbers reserved from another source keep their reservation.
            if (serial.fields.source_code == serial_from_order_entry) free_serial(inserial, serial.record);
        }
    }
}

}  // namespace

SavedHeader save_header(Station& station, const Draft& draft) {
    SHAREDBLOCK& shared = station.shared;
    const CustomerFiles customers(station);
    const IVTOP ivtop(station);
    const INSERIAL inserial(station);
    // The list serves both branches below, although saving an opened document writes only `ivtop`.
    Update update(station.files, {customers.arover, customers.arcusts, ivtop, inserial});

    if (draft.opened) {
        // The comparison happens inside the update, just before the write, so that a change made
        // since the document was read is noticed and not overwritten.
        const auto stored = reread_unchanged_document(ivtop, *draft.opened);
        if (!stored) return {SaveOutcome::order_changed};
        const DocumentHeader header = header_to_store(draft.header, *stored, shared);
        ivtop.write(draft.opened->record, header);
        update.commit();
        return {.header = header, .needs_line_entry = affects_lines(station, *stored, header)};
    }

    // A local copy, so that the shared block still names the old customer if adding or appending
    // fails. The block is changed only after the commit.
    RecordNumber customer_record = shared.customer_record;
    if (draft.new_customer) {
        const auto [outcome, record] = add_customer(customers, customer_to_add(draft));
        if (outcome == AddedCustomer::Outcome::code_on_file) return {SaveOutcome::code_on_file};
        if (outcome == AddedCustomer::Outcome::overflow_full) return {SaveOutcome::overflow_full};
        // Numbering and appending below both need the customer's record, so the customer has to be
        // added first.
        customer_record = record;
    }
    const DocumentHeader header = header_to_store(
        draft.header,
        empty_document(shared, take_order_number(customers.arcusts, ivtop, inserial, customer_record)),
        shared);
    const RecordNumber order_record = append_document(ivtop, customers.arcusts, customer_record, header);
    update.commit();

    shared.order_record = order_record;
    shared.customer_record = customer_record;
    // A new customer that pays for itself had no record until now. When another customer pays,
    // `bill_to_another` has already left that one's record here.
    if (draft.new_customer && !draft.bill_to) shared.billto_record = customer_record;
    return {.header = header, .needs_line_entry = true};
}

bool delete_document(Station& station, const Document& opened) {
    const IVTOP ivtop(station);
    const IVBODY ivbody(station);
    const ItemFiles items(station);
    const INSERIAL inserial(station);
    // Only the opened document's record is named for `ivtop`, where `save_header` names the whole
    // file because it may append.
    Update update(station.files,
                  {record_lock(ivtop, opened.record), ivbody, items.index, items.inventor, inserial});

    auto header = reread_unchanged_document(ivtop, opened);
    if (!header) return false;
    // Credit notes skip this and are only marked. For an order the stock goes back first, while
    // the header still has its stored status.
    if (header->is_order()) {
        const DocumentLines lines = live_lines(ivbody, *header);
        release_lines(items, lines);
        if (items.inventor.header().tracks_serials()) free_serials(items, inserial, *header, lines);
    }
    // The record is rewritten in place and not removed. A station that still has the document open
    // gets `order_changed` when it saves.
    header->status = DocumentStatus::deleted;
    ivtop.write(opened.record, *header);
    update.commit();
    return true;
}

void check_next_order_number(Station& station) {
    const ARCUSTS arcusts(station);
    Update update(station.files, {arcusts});
    const int number = next_order_number(arcusts);
    // Both ends of the range are valid. A number of 0, or one above `highest_order_number`, goes
    // on to be reset to 1; otherwise nothing is written.
    if (number >= 1 && number <= highest_order_number) return;
    // The whole control record is read back and a single field changed, so its other values
    // survive the write.
    CustomerControl control = arcusts.header();
    control.next_order_number = 1;
    arcusts.write_header(control);
    update.commit();
}

}  // namespace torvanek::order_header
