#pragma once

#include <string_view>

#include "library/screen/field_editor.h"
#include "platform/files/fields.h"

// What the screens of the forms set-up are made of. An entry offers the value that it finds, stores the
// answer there, and returns the key that ended it.

namespace torvanek::documents {

constexpr int hint_row = 24;
constexpr int number_width = 3;

struct TitledFrame {
    int inner_rows = 21;
    int title_column = 25;
    std::string_view title;
};

/// On a cleared screen, with the title underlined.
void draw_titled_frame(Station& station, const TitledFrame& frame);

/// A question whose answer stays on the screen.
bool confirm_at(Station& station, Position at, std::string_view question);

void show_number(Station& station, Position at, int number);

/// A whole number; blank is 0.
Key ask_number(Station& station, Position at, int& number, Exits exits = Exits::fields);

/// Until it is 10 or 12. In place of 0 it offers 12.
Key ask_pitch(Station& station, Position at, int& characters_per_inch, Exits exits = Exits::fields);

template <int Width>
Key ask_text(Station& station, Position at, Text<Width>& text) {
    const Entry entry = SPINPUT(station, {.at = at, .length = Width, .exits = Exits::fields}, text);
    text = entry.text;
    return entry.key;
}

}  // namespace torvanek::documents
