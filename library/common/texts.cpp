/*
 * Formats numbers, times and codes as texts of the widths that screens, reports and records
 * expect. Most functions build on `FNPADRIGHT` and `FNPADLEFT`, and numbers are rounded by the
 * rounding functions before they are cut. Positions given to `middle` count from 1, while indexes
 * into a string count from 0.
 */
#include "library/common/texts.h"

#include <cmath>

#include "library/common/rounding.h"

namespace torvanek {
namespace {

template <class Number>
std::string signed_text(bool negative, Number magnitude, int width) {
    // The first character of `number_text` is the place of the sign and is dropped. The minus put
    // in its stead counts towards `width`, and what does not fit is cut from the right, not
    // rounded.
    return left((negative ? "-" : "") + number_text(magnitude).substr(1), width);
}

int hour_of(std::string_view time) {
    return nearest_even(value_of(left(time, 2)));
}

// Hours 0 and 12 both show as 12, and 13 shows as 1.
int on_the_dial(int hour) {
    return hour % 12 == 0 ? 12 : hour % 12;
}

/// Each character as a 2-byte integer.
std::string widened(std::string_view characters) {
    std::string images;
    for (char character : characters) images += {character, '\0'};
    return images;
}

std::string shifted(std::string_view characters, std::string_view key, int direction) {
    std::string result(characters);
    // The key is cut or padded to the length of the text. Where it is too short, the blank that
    // fills it shifts by its own character code, so both directions must pad alike.
    const std::string shifts = FNPADRIGHT(key, length_of(result));
    for (int i = 0; i < length_of(result); ++i)
        result[i] = static_cast<char>(result[i] + direction * shifts[i]);
    return result;
}

}  // namespace

std::string FNPADRIGHT(std::string_view text, int width) {
    // For a text longer than `width` the count of blanks is negative and has to yield none.
    return left(text, width) + blanks(width - length_of(text));
}

std::string FNFITLEFT(std::string_view text, int width) {
    return FNPADRIGHT(text, width);
}

std::string FNPADLEFT(std::string_view text, int width) {
    return blanks(width - length_of(text)) + right(text, width);
}

std::string FNDBLTEXT(double x, int width) {
    return signed_text(x < 0, FNROUND(std::abs(x), 5), width);
}

std::string FNSGLTEXT(float x, int width) {
    // The addend is larger than `half_up`, so a fraction from about 0.49999 of the last decimal
    // already rounds up.
    return signed_text(x < 0, round_single(std::abs(x), 4, 0.50001F), width);
}

std::string FNNUMTEXT(int number, int width) {
    return left(std::to_string(number), width);
}

std::string FNSTR3(float x) {
    return number_text(FNROUNDCVS(x, 3)).substr(1);
}

bool FNALLDIGITS(std::string_view text) {
    return trim(text).find_first_not_of("0123456789") == std::string::npos;
}

bool FNISYES(std::string_view text) {
    return text == "Y";
}

std::string FNMASKED(std::string_view text, bool masked) {
    return masked ? repeated('.', length_of(text)) : std::string(text);
}

std::string FNLABEL(std::string_view label, std::string_view value) {
    // A label of 20 characters makes 21 with its colon and loses its first two.
    return FNPADLEFT(std::string(label) + ":", 19).append(value);
}

std::string FNLINEFEEDS(int line, int last_line) {
    return repeated('\n', last_line - line);
}

std::string FNDASHED(std::string_view text) {
    return left(text, 3) + "-" + middle(text, 4, 3) + "-" + right(text, 3);
}

std::string FNAMPM(std::string_view time) {
    const int hour = hour_of(time);
    // The colon comes from `time` itself: places 3 to 5 of "13:05" are ":05".
    return std::to_string(on_the_dial(hour)) + middle(time, 3, 3) + (hour < 12 ? " AM" : " PM");
}

std::string FNHHMM(std::string_view time) {
    // The untouched template comes back as a placeholder of seven characters, as wide as
    // "01:05pm".
    if (time == "hhmm") return "hh:mm  ";
    const int hour = hour_of(time);
    return two_digits(on_the_dial(hour)) + ":" + right(time, 2) + (hour < 12 ? "am" : "pm");
}

std::string FNSCRAMBLE(std::string_view code, std::string_view key) {
    const std::string eight = FNPADRIGHT(code, 8);
    // Of "ABCDEFGH", "AB" fills bytes 0 to 3 and "GH" bytes 8 to 11, each character followed by a
    // zero byte. Only "CDEF", in bytes 4 to 7, is shifted by the key.
    return widened(left(eight, 2)) + shifted(middle(eight, 3, 4), key, +1) + widened(right(eight, 2));
}

std::string FNUNSCRAMBLE(std::string_view packed, std::string_view key) {
    const std::string twelve = FNPADRIGHT(packed, 12);
    // Bytes 1, 3, 9 and 11 are the zero bytes that `widened` added, and are skipped.
    return std::string{twelve[0], twelve[2]} + shifted(middle(twelve, 5, 4), key, -1) + twelve[8] +
           twelve[10];
}

}  // namespace torvanek
