/*
 * Draws and reads the basic entries that the set-up screens share. ask_number and ask_pitch offer
 * the current value through SPINPUT, write the answer back through the reference, and return the
 * ending key, by which pass_rows picks the next row.
 */
#include "documents/setup/entries.h"

#include "documents/forms/standard_forms.h"
#include "library/common/texts.h"
#include "library/screen/frames.h"
#include "library/screen/messages.h"
#include "library/screen/screen_text.h"

namespace torvanek::documents {

void draw_titled_frame(Station& station, const TitledFrame& frame) {
    clear_screen(station);
    SPBORDER(station, 1, frame.inner_rows);
    station.screen.print({2, frame.title_column}, frame.title);
    station.screen.print({3, frame.title_column},
                         repeated(station.shared.line_horizontal, length_of(frame.title)));
}

bool confirm_at(Station& station, Position at, std::string_view question) {
    return SPYESNO(station, question, {.row = at.row, .column = at.column, .clear_after = false});
}

void show_number(Station& station, Position at, int number) {
    // Padding to three places lets a 7 wipe out a 120 shown before it.
    station.screen.print(at, FNPADRIGHT(std::to_string(number), number_width));
}

Key ask_number(Station& station, Position at, int& number, Exits exits) {
    const Entry entry = SPINPUT(station, {.at = at, .length = number_width, .numeric = true, .exits = exits},
                                std::to_string(number));
    number = nearest_even(value_of(entry.text));
    // Redraws the stored number, since what was typed may look different, as a blank entry does
    // from 0.
    show_number(station, at, number);
    return entry.key;
}

Key ask_pitch(Station& station, Position at, int& characters_per_inch, Exits exits) {
    // Fixed before the loop, so after a refused answer the earlier pitch is offered again and not
    // the refused one.
    const std::string offered = std::to_string(characters_per_inch == 0 ? narrow_pitch : characters_per_inch);
    for (;;) {
        const Entry entry =
            SPINPUT(station, {.at = at, .length = 2, .numeric = true, .exits = exits}, offered);
        characters_per_inch = nearest_even(value_of(entry.text));
        if (characters_per_inch == wide_pitch || characters_per_inch == narrow_pitch) return entry.key;
    }
}

}  // namespace torvanek::documents
