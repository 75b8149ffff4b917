#pragma once

#include "library/program.h"

namespace torvanek {

/// Enters, changes and deletes the headers of orders, or in credit-note mode of credit notes, and hands the
/// document on to line entry, posting or deposits.
Handover OEHD(Station& station);

}  // namespace torvanek
