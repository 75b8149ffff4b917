#pragma once

#include "library/station.h"

namespace torvanek {

/// Gives a customer its `first_order` and clears its `removal_work_link`, inside an update that holds
/// `ARCUSTS`. The update holds back only these two fields, so it has room for every customer of a full file.
void write_first_order(Station& station, RecordNumber customer_record, RecordNumber first_order);

}  // namespace torvanek
