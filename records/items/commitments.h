#pragma once

#include "records/items/item_files.h"
#include "records/orders/documents.h"

namespace torvanek {

/// What a line of an open order holds of its item, in stock units. Credit notes hold nothing.
struct Commitment {
    /// What the line ships.
    double committed = 0;
    /// What is ordered beyond that.
    double backordered = 0;
};

Commitment commitment_of(const DocumentLine& line);

/// Both leave an item that keeps no stock alone. A release never takes `committed_qty` below 0.
void commit(Item& item, const Commitment& commitment);
void release(Item& item, const Commitment& commitment);

/// The same for every stock line of an order, at the location stored in the line, inside an update that
/// holds `INVENTOR`. An item that is no longer in the index is passed over.
void commit_lines(const ItemFiles& items, const DocumentLines& lines);
void release_lines(const ItemFiles& items, const DocumentLines& lines);

}  // namespace torvanek
