#pragma once

#include <string>
#include <string_view>

#include "platform/number_text.h"
#include "platform/text.h"

namespace torvanek {

/// Exactly `width` characters: `FNPADRIGHT` and `FNFITLEFT` keep the first, `FNPADLEFT` the last.
std::string FNPADRIGHT(std::string_view text, int width);
std::string FNFITLEFT(std::string_view text, int width);
std::string FNPADLEFT(std::string_view text, int width);

/// A number without a leading blank, cut to `width`: a double to 5 decimals, a single to 4.
std::string FNDBLTEXT(double x, int width);
std::string FNSGLTEXT(float x, int width);
std::string FNNUMTEXT(int number, int width);

/// The magnitude, to 3 decimals.
std::string FNSTR3(float x);

/// Blanks at either end aside. True for an empty text.
bool FNALLDIGITS(std::string_view text);
bool FNISYES(std::string_view text);

/// A point for each character when `masked`.
std::string FNMASKED(std::string_view text, bool masked);

/// The label and a colon right-aligned in 19 characters, then the value.
std::string FNLABEL(std::string_view label, std::string_view value);

/// The line feeds that lead from `line` to `last_line`.
std::string FNLINEFEEDS(int line, int last_line = 0);

/// "123-456-789" for nine characters.
std::string FNDASHED(std::string_view text);

/// "1:05 PM" for "13:05".
std::string FNAMPM(std::string_view time);

/// "01:05pm" for "1305".
std::string FNHHMM(std::string_view time);

/// Packs an 8-character code into 12 characters, and back. The key is the shared block's `scramble_key`.
std::string FNSCRAMBLE(std::string_view code, std::string_view key);
std::string FNUNSCRAMBLE(std::string_view packed, std::string_view key);

}  // namespace torvanek
