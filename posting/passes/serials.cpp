/*
 * Moves the serial records reserved for an order to their posted state and carries any uninvoiced
 * part to the back order. For each line with an item, the reserved records are rewritten in place,
 * and new records are appended for what remains. This needs the back order's number, so the order
 * entry pass has to come first.
 */
#include "records/items/serials.h"

#include <cmath>

#include "posting/passes/passes.h"

namespace torvanek::posting {
namespace {

double magnitude(const Single& quantity) {
    // Rounding to four decimals keeps the noise of single precision from looking like a remainder.
    return std::abs(FNROUND(quantity, 4));
}

SerialRecord as_posted(const Posting& posting, SerialRecord serial) {
    const bool credit = posting.sale.is_credit_note();
    if (!credit) {
        // Quantities on an invoice are stored as negative whatever sign they had; a credit note
        // keeps its own.
        serial.order_qty = 0 - magnitude(serial.order_qty);
        serial.invoiced_qty = 0 - magnitude(serial.invoiced_qty);
    }
    serial.invoice_number = posting.number;
    serial.transaction_date = posting.sale.answers.date;
    serial.serial_status = credit ? SerialStatus::credited : SerialStatus::invoiced;
    return serial;
}

/// What was not invoiced of a posted record, reserved for the back order.
std::optional<SerialRecord> rest_of(SerialRecord serial, const std::string& back_order_number) {
    // With 5 ordered and 3 invoiced, the posted record keeps -5 and -3, and the new one gets -2
    // ordered and 0 invoiced.
    const double rest = FNROUND(magnitude(serial.order_qty) - magnitude(serial.invoiced_qty), 4);
    // The number is empty for credit notes and when no back order was made, so nothing is carried
    // then.
    if (rest <= 0 || back_order_number.empty()) return std::nullopt;
    serial.order_number = back_order_number;
    serial.invoice_number = "";
    serial.order_qty = -rest;
    serial.invoiced_qty = 0;
    serial.serial_status = SerialStatus::on_order;
    serial.source_code = serial_from_order_entry;
    return serial;
}

void update_serials(const Posting& posting, const INSERIAL& inserial, RecordNumber item_record,
                    const std::string& back_order_number) {
    const INVENTOR& inventor = posting.books.items.inventor;
    const DocumentHeader& header = posting.sale.header;
    std::vector<SerialRecord> carried;
    for (const auto& [record, reserved] : reserved_serials(inserial, inventor.read(item_record), header)) {
        const SerialRecord posted = as_posted(posting, reserved);
        inserial.write(record, posted);
        if (const auto rest = rest_of(posted, back_order_number)) carried.push_back(*rest);
    }
    // Appended after the loop, so that no records are added to the item's serials while they are
    // being gone through.
    for (const SerialRecord& rest : carried) append_serial(inserial, inventor, item_record, rest);
}

}  // namespace

void post_serials(const Posting& posting, const INSERIAL& inserial, const std::string& back_order_number) {
    posting.progress.begin(Pass::serials);
    for (const SaleLine& sold : posting.sale.lines) {
        if (sold.item) update_serials(posting, inserial, sold.item->record, back_order_number);
    }
}

}  // namespace torvanek::posting
