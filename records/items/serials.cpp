/*
 * Works out where a serial or lot number stands and what a credit note may take back of it, and
 * adds or frees records in the chain that starts at the item. Callers gather the live records,
 * then the documents these name, and pass both to `standing_of` or `returnable`, which read no
 * files themselves. A record's status is not enough on its own: for a reserved number, the
 * document tells whether the quantity is still held, counts as sold or has lapsed.
 */
#include "records/items/serials.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "library/common/rounding.h"
#include "records/chains.h"
#include "records/orders/documents.h"

namespace torvanek {

SerialRecords live_serials(const INSERIAL& inserial, const Item& item, Caller caller) {
    return live_chain(inserial, item.first_serial, &SerialRecord::next_serial, caller);
}

bool names_document(const SerialRecord& serial, const DocumentHeader& header) {
    return serial.customer_code == header.customer_code && serial.order_number == header.number();
}

SerialRecords reserved_serials(const INSERIAL& inserial, const Item& item, const DocumentHeader& header,
                               Caller caller) {
    const SerialStatus reserved =
        header.is_credit_note() ? SerialStatus::on_credit_note : SerialStatus::on_order;
    SerialRecords serials = live_serials(inserial, item, caller);
    std::erase_if(serials, [&](const Numbered<SerialRecord>& link) {
        const SerialRecord& serial = link.fields;
        return !names_document(serial, header) || serial.serial_status != reserved ||
               !serial.is_from_a_sale();
    });
    return serials;
}

namespace {

// Ranks headers that share a customer and a number: open first, then posted, then the rest.
int liveliness(const DocumentHeader& header) {
    if (header.is_open()) return 2;
    return header.is_posted() ? 1 : 0;
}

// For these two statuses `standing_of` has to ask the document, so a read for `holding` can pass
// over the others.
bool holds_a_number(const SerialRecord& serial) {
    return serial.is_from_a_sale() && (serial.serial_status == SerialStatus::on_order ||
                                       serial.serial_status == SerialStatus::on_credit_note);
}

}  // namespace

SaleDocuments::SaleDocuments(const IVTOP& ivtop, const CustomerFiles& customers, const SerialRecords& serials,
                             SalesRead read, Caller caller) {
    std::set<Text<6>> customers_read;
    for (const auto& [record, serial] : serials) {
        const bool wanted = read == SalesRead::all ? serial.is_from_a_sale() : holds_a_number(serial);
        // The insert is tried only for wanted records, so an unwanted one does not mark its
        // customer as read. One pass takes in all of a customer's headers, and later records of
        // that customer need no further reading.
        if (!wanted || !customers_read.insert(serial.customer_code).second) continue;
        const auto customer = find_customer(customers, serial.customer_code, caller);
        if (!customer) continue;
        if (!customer->fields.bill_to_code.blank())
            bill_tos_.emplace(serial.customer_code, customer->fields.bill_to_code);
        for (const auto& [at, header] : customer_documents(ivtop, customer->fields, caller)) {
            const auto [place, added] =
                headers_.try_emplace(key_of(serial.customer_code, header.number()), header);
            // A header replaces the stored one only when it ranks strictly higher; among equals
            // the first one read stays.
            if (!added && liveliness(header) > liveliness(place->second)) place->second = header;
        }
    }
}

const DocumentHeader* SaleDocuments::of(const SerialRecord& serial) const {
    const auto found = headers_.find(key_of(serial.customer_code, serial.order_number));
    return found == headers_.end() ? nullptr : &found->second;
}

Text<6> SaleDocuments::bill_to_of(const SerialRecord& serial) const {
    if (const DocumentHeader* document = of(serial)) return document->bill_to();
    // Only customers with a bill-to code have an entry here; the others are billed themselves.
    const auto found = bill_tos_.find(serial.customer_code);
    return found == bill_tos_.end() ? serial.customer_code : found->second;
}

// With 5 in stock, 2 on order and 1 sold, 2 are left: a quantity of 2 passes and 3 does not. A
// number without stock passes in any quantity, provided nothing else holds it or has sold it.
bool SerialStanding::admits(double quantity) const {
    if (quantity <= 0) return true;
    if (in_stock <= 0) return on_order <= 0 && sold <= 0;
    // Both sides are rounded so that tiny differences from adding up the quantities do not turn
    // down an exact fit.
    return FNROUND(quantity, 4) <= FNROUND(left(), 4);
}

// Adds up the matching records in one pass. Stock of 10, another open order shipping 3, an invoice
// for 4 and a credit of 1 give 3 on order, 3 sold and 4 left.
SerialStanding standing_of(const SerialRecords& serials, const SaleDocuments& documents,
                           const Text<16>& serial_number, const Text<16>& grid_column,
                           const DocumentHeader& header) {
    SerialStanding standing;
    double invoiced = 0;
    double credited = 0;
    std::string sold_on;
    bool stocked = false;
    // Only an invoice that shipped some of it sold it.
    const auto sell = [&](double quantity, const RightText<6>& invoice_number) {
        invoiced += quantity;
        if (quantity > 0) sold_on = invoice_number.blank() ? "" : "invoice " + invoice_number.trimmed();
    };
    for (const auto& [record, serial] : serials) {
        if (serial.serial_number != serial_number || serial.grid_column != grid_column) continue;
        // The sign only tells orders from credit notes, so the size alone is counted.
        const double shipped = std::abs(serial.invoiced_qty.value());
        if (serial.is_in_stock()) {
            stocked = true;
            standing.in_stock += std::max(serial.order_qty.value(), 0.0F);
        }
        if (!serial.is_from_a_sale()) continue;
        if (serial.serial_status == SerialStatus::invoiced) {
            sell(shipped, serial.invoice_number);
        } else if (serial.serial_status == SerialStatus::credited) {
            credited += shipped;
        } else if (serial.serial_status == SerialStatus::on_order && !names_document(serial, header)) {
            // A posting without a serial pass leaves the records of its order as they were.
            const DocumentHeader* document = documents.of(serial);
            if (document && document->is_order()) {
                standing.on_order += shipped;
                if (shipped > 0) standing.held_by = "order " + serial.order_number.trimmed();
            } else if (!document || !document->is_deleted()) {
                sell(shipped, document ? document->invoice_number : serial.invoice_number);
            }
        } else if (serial.serial_status == SerialStatus::on_credit_note) {
            const DocumentHeader* document = documents.of(serial);
            // A credit note that has gone counts like a posted one; while it is open it gives
            // nothing back yet.
            if (!document || document->is_posted_credit_note()) credited += shipped;
        }
    }
    // Without any stock record the quantity stays 0, a case that `admits` treats separately.
    if (stocked && standing.in_stock <= 0) standing.in_stock = 1;
    // Credits may exceed the invoices found; without the floor the surplus would raise what is
    // left above the stock.
    standing.sold = std::max(invoiced - credited, 0.0);
    // An open order that ships some of the number takes precedence over the last invoice.
    if (standing.on_order <= 0 && standing.sold > 0) standing.held_by = sold_on;
    return standing;
}

// Unlike in `standing_of`, open credit notes already count here, so two of them cannot claim the
// same quantity. With 5 sold and 2 on another credit note, 3 are left.
Returnable returnable(const SerialRecords& serials, const SaleDocuments& documents,
                      const Text<16>& serial_number, const Text<16>& grid_column,
                      const DocumentHeader& credit_note, TakenBack taken) {
    const Text<6> bill_to = credit_note.bill_to();
    double sold = 0;
    double taken_back = 0;
    for (const auto& [record, serial] : serials) {
        if (serial.serial_number != serial_number || serial.grid_column != grid_column) continue;
        // The credit note's own records are left out, or it would reduce its own allowance.
        if (!serial.is_from_a_sale() || names_document(serial, credit_note)) continue;
        if (documents.bill_to_of(serial) != bill_to) continue;
        const double shipped = std::abs(serial.invoiced_qty.value());
        // On a credit note the ordered quantity is what it credits and the invoiced quantity what
        // came back.
        const double took = taken == TakenBack::returned ? shipped : std::abs(serial.order_qty.value());
        const DocumentHeader* document = documents.of(serial);
        switch (serial.serial_status) {
            case SerialStatus::invoiced: sold += shipped; break;
            case SerialStatus::credited: taken_back += took; break;
            // A posting without a serial pass leaves the records of its document as they were.
            case SerialStatus::on_order:
                if (!document || document->is_invoice()) sold += shipped;
                break;
            case SerialStatus::on_credit_note:
                if (!document || !document->is_deleted()) taken_back += took;
                break;
            default: break;
        }
    }
    return {.sold = FNROUND(sold, 4), .left = std::max(FNROUND(sold - taken_back, 4), 0.0)};
}

void free_serial(const INSERIAL& inserial, RecordNumber record) {
    SerialRecord serial = inserial.read(record);
    // The link to the next record is untouched, so the chain stays whole and `add_serial` can
    // reuse the place.
    serial.mark_free();
    inserial.write(record, serial);
}

void add_serial(const INSERIAL& inserial, const INVENTOR& inventor, RecordNumber item_record,
                SerialRecord serial) {
    const RecordNumber first = inventor.read(item_record).first_serial;
    for (const auto& [record, stored] : inserial.chain(first, &SerialRecord::next_serial)) {
        if (!stored.is_free()) continue;
        // The new record takes over the link of the place it fills; the caller's own value would
        // cut off the rest of the chain.
        serial.next_serial = stored.next_serial;
        serial.reserved = stored.reserved;
        inserial.write(record, serial);
        return;
    }
    append_serial(inserial, inventor, item_record, serial);
}

void append_serial(const INSERIAL& inserial, const INVENTOR& inventor, RecordNumber item_record,
                   const SerialRecord& serial) {
    // Read afresh because the whole record is written back below, and an older copy would undo
    // other changes to the item.
    Item item = inventor.read(item_record);
    const RecordNumber first =
        append_to_chain(inserial, item.first_serial, &SerialRecord::next_serial, {serial});
    // The start of the chain changes only when the chain was empty; otherwise the item needs no
    // write.
    if (first == item.first_serial) return;
    item.first_serial = first;
    inventor.write(item_record, item);
}

}  // namespace torvanek
