#pragma once

#include <vector>

#include "records/items/item.h"
#include "records/items/serial_record.h"
#include "records/orders/document_header.h"

namespace torvanek {

using SerialRecords = std::vector<Numbered<SerialRecord>>;

/// An item's serial records in chain order, without the free ones.
SerialRecords live_serials(const INSERIAL& inserial, const Item& item, Caller caller = Caller::current());

/// Those that are reserved for a document, by order entry or at the point of sale, and not posted yet.
/// `header` may be the document as it was open or as it has just been posted.
SerialRecords reserved_serials(const INSERIAL& inserial, const Item& item, const DocumentHeader& header,
                               Caller caller = Caller::current());

/// Inside an update that holds `INSERIAL`.
void free_serial(const INSERIAL& inserial, RecordNumber record);

/// Puts a record into the item's chain, inside an update that holds `INVENTOR` and `INSERIAL`. `add_serial`
/// takes the first free record of the chain when there is one; `append_serial` always a new one at its end.
/// The first record of a chain changes the item, so a copy of it is out of date afterwards.
void add_serial(const INSERIAL& inserial, const INVENTOR& inventor, RecordNumber item_record,
                SerialRecord serial);
void append_serial(const INSERIAL& inserial, const INVENTOR& inventor, RecordNumber item_record,
                   const SerialRecord& serial);

}  // namespace torvanek
