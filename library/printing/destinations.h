#pragma once

#include "library/station.h"

namespace torvanek {

// Where the print channel leads: to a port, or to a report file.

/// Leads to `printer_port`, or to LPT1 when that names no port.
void lead_to_port(Station& station);

/// Offers the ports and the spool batch files, and runs a batch file that is chosen.
void switch_port(Station& station);

/// Leads to a new report file, which takes no control strings and has no pages: the station's screen report
/// or, in duty rebates, a file that the user names. False, after a message, when there can be no screen
/// report.
bool print_to_file(Station& station);

/// Gives the printer its control strings and form length back after a report to a file.
void return_from_file(Station& station);

}  // namespace torvanek
