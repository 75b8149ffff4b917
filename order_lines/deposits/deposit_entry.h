#pragma once

#include "library/program.h"

namespace torvanek {

/// Takes a deposit on the order that header entry handed over.
///
/// Reads `order_record`, `billto_record` and `calling_program`. Leaves `lock_wait_seconds` as posting sets
/// it, and `calling_program`.
Handover OEDP(Station& station);

}  // namespace torvanek
