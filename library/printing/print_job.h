#pragma once

#include <string_view>

#include "library/station.h"

namespace torvanek {

constexpr int report_width = 132;

/// Ends the print job, and returns once it is delivered. A job needs no start: it begins with its output.
/// False when the user gave it up at a printer that was not ready: then nothing of it was delivered.
bool SPSPOOL(Station& station);

/// Whether a print run stops before its next piece: Esc was pressed, or the user gave the job up at a
/// printer that was not ready.
bool printing_halted(Station& station);

struct PageCount {
    int page = 0;
    /// The lines printed on this page.
    int line = 0;
};

/// Counts a new page, and feeds the rest of the current one when anything is printed on it.
void SPTOF(Station& station, PageCount& count);

/// The same for a form of another length than `form_length`.
void SPTOF(Station& station, PageCount& count, int form_length);

/// Prints a centred title and ends the line. On a width above 80 it is emphasised or letter-spaced.
void SPTITLE(Station& station, std::string_view title, int width, bool condensed);

}  // namespace torvanek
