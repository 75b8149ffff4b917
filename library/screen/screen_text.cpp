/*
 * Prints text in the shared block's colours and returns to the normal colour afterwards, except in
 * FNCENTRE, which leaves the highlight on for its caller. A row is blanked by showing an empty
 * text on it with FNSHOWAT.
 */
#include "library/screen/screen_text.h"

#include "platform/number_text.h"

namespace torvanek {

Colors normal_colors(const SHAREDBLOCK& shared) {
    return {shared.color_normal, shared.color_background};
}

Colors window_colors(const SHAREDBLOCK& shared) {
    return {shared.color_window_fore, shared.color_window_back};
}

void FNSHOWAT(Station& station, Position at, std::string_view text) {
    station.screen.color(station.shared.color_highlight);
    station.screen.print(at, text);
    station.screen.tab(screen_width + 1);
    station.screen.color(station.shared.color_normal);
}

std::string FNCENTRE(Station& station, std::string_view text) {
    station.screen.color(station.shared.color_highlight);
    // Ten characters leave 69 / 2.0 = 34.5, which is rounded to 34 blanks.
    return blanks(nearest_even((screen_width - length_of(text)) / 2.0)).append(text);
}

void show_centred(Station& station, int row, std::string_view text) {
    // FNCENTRE runs before the print and has switched the colour by then, so the text comes out
    // highlighted.
    station.screen.print({row, 1}, FNCENTRE(station, text));
    station.screen.color(station.shared.color_normal);
}

void show_progress(Station& station, int row, std::string_view text) {
    // show_centred writes nothing to the right of its text, so the end of a longer line shown
    // before would remain.
    blank_row(station, row);
    show_centred(station, row, text);
    station.screen.refresh();
}

void show_in(Station& station, Colors colors, Position at, std::string_view text) {
    station.screen.color(colors);
    station.screen.print(at, text);
    station.screen.color(normal_colors(station.shared));
}

void blank_row(Station& station, int row) {
    FNSHOWAT(station, {row, 1}, "");
}

void clear_screen(Station& station) {
    station.screen.color(normal_colors(station.shared));
    station.screen.show_cursor(false);
    station.screen.clear();
}

void show_reading_data(Station& station) {
    clear_screen(station);
    // Printed without a position, so it appears where clear() leaves the cursor.
    station.screen.print("Reading data from files. Please wait ...");
    station.screen.refresh();
}

}  // namespace torvanek
