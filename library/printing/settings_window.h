#pragma once

#include <optional>

#include "library/station.h"

namespace torvanek {

/// The window in which the user answers for the printer of `printer_type`, may switch `printer_port` and may
/// print a test page. Returns the answers when they are to be saved.
std::optional<PortSettings> ask_printer_settings(Station& station, bool saves_unasked);

}  // namespace torvanek
