#pragma once

#include <string>

#include "library/station.h"

namespace torvanek {

/// The one handler of failed file, device and printer operations, and the whole of the multi-user wait.
/// Returns to have the operation tried again; throws `Leave` when the user will not wait, `GiveUpJob` when
/// the user gives up a print job, and `fault` when there is no remedy. It leaves the screen as it found it.
void ERRORTRAP(Station& station, const Fault& fault, int attempt);

/// What the user is told when `fault` ends the program.
std::string error_report(const Fault& fault);

}  // namespace torvanek
