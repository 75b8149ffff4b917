/*
 * Draws a full-screen notice: frame, title with a line of the same length beneath it, then the
 * text downwards from the given position.
 */
#include "utilities/notice.h"

#include "library/screen/frames.h"
#include "library/screen/screen_text.h"
#include "platform/text.h"

namespace torvanek::utilities {

void show_notice(Station& station, const Notice& notice) {
    constexpr int inner_rows = 20, title_row = 3;
    clear_screen(station);
    SPBORDER(station, 1, inner_rows);
    station.screen.print({title_row, notice.title_column}, notice.title);
    station.screen.print({title_row + 1, notice.title_column},
                         repeated(station.shared.line_horizontal, length_of(notice.title)));
    // A copy, moved down one row for each line, empty ones included.
    Position at = notice.text_at;
    for (std::string_view line : notice.text) {
        station.screen.print(at, line);
        ++at.row;
    }
}

}  // namespace torvanek::utilities
