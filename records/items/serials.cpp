#include "records/items/serials.h"

#include <algorithm>
#include <cmath>

#include "library/common/rounding.h"
#include "records/chains.h"

namespace torvanek {

SerialRecords live_serials(const INSERIAL& inserial, const Item& item, Caller caller) {
    return live_chain(inserial, item.first_serial, &SerialRecord::next_serial, caller);
}

SerialRecords reserved_serials(const INSERIAL& inserial, const Item& item, const DocumentHeader& header,
                               Caller caller) {
    const SerialStatus reserved =
        header.is_credit_note() ? SerialStatus::on_credit_note : SerialStatus::on_order;
    SerialRecords serials = live_serials(inserial, item, caller);
    std::erase_if(serials, [&](const Numbered<SerialRecord>& link) {
        const SerialRecord& serial = link.fields;
        return serial.order_number != header.number() || serial.serial_status != reserved ||
               !serial.is_from_a_sale();
    });
    return serials;
}

bool SerialStanding::admits(double quantity) const {
    if (quantity <= 0) return true;
    if (in_stock <= 0) return on_order <= 0 && sold <= 0;
    return FNROUND(quantity, 4) <= FNROUND(left(), 4);
}

SerialStanding standing_of(const SerialRecords& serials, const Text<16>& serial_number,
                           const Text<16>& grid_column, const DocumentHeader& header) {
    SerialStanding standing;
    double invoiced = 0;
    double credited = 0;
    std::string sold_on;
    for (const auto& [record, serial] : serials) {
        if (serial.serial_number != serial_number || serial.grid_column != grid_column) continue;
        const double ordered = std::abs(serial.order_qty.value());
        const double shipped = std::abs(serial.invoiced_qty.value());
        if (serial.is_in_stock()) standing.in_stock += std::max(serial.order_qty.value(), 0.0F);
        if (!serial.is_from_a_sale()) continue;
        if (serial.serial_status == SerialStatus::on_order && serial.order_number != header.number()) {
            standing.on_order += std::max(ordered, shipped);
            standing.held_by = "order " + serial.order_number.trimmed();
        } else if (serial.serial_status == SerialStatus::invoiced) {
            invoiced += shipped;
            sold_on = serial.invoice_number.blank() ? "" : "invoice " + serial.invoice_number.trimmed();
        } else if (serial.serial_status == SerialStatus::credited) {
            credited += shipped;
        }
    }
    standing.sold = std::max(invoiced - credited, 0.0);
    if (standing.on_order <= 0 && standing.sold > 0) standing.held_by = sold_on;
    return standing;
}

void free_serial(const INSERIAL& inserial, RecordNumber record) {
    SerialRecord serial = inserial.read(record);
    serial.mark_free();
    inserial.write(record, serial);
}

void add_serial(const INSERIAL& inserial, const INVENTOR& inventor, RecordNumber item_record,
                SerialRecord serial) {
    const RecordNumber first = inventor.read(item_record).first_serial;
    for (const auto& [record, stored] : inserial.chain(first, &SerialRecord::next_serial)) {
        if (!stored.is_free()) continue;
        serial.next_serial = stored.next_serial;
        serial.reserved = stored.reserved;
        inserial.write(record, serial);
        return;
    }
    append_serial(inserial, inventor, item_record, serial);
}

void append_serial(const INSERIAL& inserial, const INVENTOR& inventor, RecordNumber item_record,
                   const SerialRecord& serial) {
    Item item = inventor.read(item_record);
    const RecordNumber first =
        append_to_chain(inserial, item.first_serial, &SerialRecord::next_serial, {serial});
    if (first == item.first_serial) return;
    item.first_serial = first;
    inventor.write(item_record, item);
}

}  // namespace torvanek
