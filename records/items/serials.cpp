#include "records/items/serials.h"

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
