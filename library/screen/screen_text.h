#pragma once

#include <string>
#include <string_view>

#include "library/station.h"

namespace torvanek {

/// Text and frames keep to columns 1 to 79.
constexpr int screen_width = 79;

/// `color_normal` on `color_background`, and `color_window_fore` on `color_window_back`.
Colors normal_colors(const SHAREDBLOCK& shared);
Colors window_colors(const SHAREDBLOCK& shared);

/// Prints highlighted, with blanks up to column 79, and goes back to the normal colour.
void FNSHOWAT(Station& station, Position at, std::string_view text);

/// `text` behind the blanks that centre it. Switches to the highlight colour and leaves it on.
std::string FNCENTRE(Station& station, std::string_view text);

/// Prints `FNCENTRE` of the text from column 1 and goes back to the normal colour.
void show_centred(Station& station, int row, std::string_view text);

/// `show_centred` on a blanked row, on the terminal at once: for a line that long work or a hand-over
/// follows.
void show_progress(Station& station, int row, std::string_view text);

/// Prints in the given colours and goes back to the normal ones.
void show_in(Station& station, Colors colors, Position at, std::string_view text);

void blank_row(Station& station, int row);

/// Clears the screen, hides the cursor and leaves the normal colours on.
void clear_screen(Station& station);

/// `clear_screen` and "Reading data from files. Please wait ...", as most programs begin.
void show_reading_data(Station& station);

}  // namespace torvanek
