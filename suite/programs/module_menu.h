#pragma once

#include "library/program.h"

namespace torvanek {

/// The menu of order entry. It opens on the page that started the calling program.
Handover MENU(Station& station);

}  // namespace torvanek
