#pragma once

#include "library/station.h"

namespace torvanek {

enum class SetupAccess {
    /// F9 opens the set-up from the ready line.
    on_key,
    none,
    /// The set-up alone, without a ready line.
    at_once,
};

struct ReadyLine {
    int row = 23;
    SetupAccess access = SetupAccess::on_key;
    /// Refuses the user-defined printer, and saves the settings without asking.
    bool saves_unasked = false;
};

/// Has the user confirm or set up the printer, and leads `station.printer` to the port or file chosen. A
/// program that may print to the screen makes `printer_type` negative first. Cancelling throws `Leave`.
void SPREADY(Station& station, const ReadyLine& ready = {});

/// Sets the shared block's control strings to those of its `printer_type`.
void set_control_strings(SHAREDBLOCK& shared);

/// Where this station's reports to the screen go.
std::filesystem::path screen_report_path(const Station& station);

}  // namespace torvanek
