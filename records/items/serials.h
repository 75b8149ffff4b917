#pragma once

#include <string>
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

/// Where one serial or lot number of an item stands, leaving out what `header` holds of it itself.
struct SerialStanding {
    /// 0 when the stock records give no quantity: then the number can be on one document at a time.
    double in_stock = 0;
    /// On other orders and back orders, posted in a batch or not.
    double on_order = 0;
    /// Invoiced, less what credit notes took back.
    double sold = 0;
    /// The order that holds it last, or else the invoice that sold it last.
    std::string held_by;

    /// Whether a document may have `quantity` of it. Credit notes may have any.
    bool admits(double quantity) const;
    double left() const { return in_stock - on_order - sold; }
};

SerialStanding standing_of(const SerialRecords& serials, const Text<16>& serial_number,
                           const Text<16>& grid_column, const DocumentHeader& header);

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
