/*
 * Tests and converts the texts in which settings and table cells are written. A Check joins the
 * wording for a message to a test, and narrower checks wrap the test of a wider one: whole_number
 * that of number, code that of text. The tests for numbers and texts call number_in and
 * in_code_page, the same functions that do the converting, so testing and storing agree on what a
 * value means.
 */
#include "suite/company/values.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "library/dates/dates.h"
#include "platform/console/glyphs.h"
#include "platform/files/fields.h"
#include "platform/text.h"
#include "suite/bad_input.h"

namespace torvanek::suite {
namespace {

std::string range_text(int lowest, int highest) {
    return lowest == highest ? std::to_string(lowest)
                             : std::to_string(lowest) + " to " + std::to_string(highest);
}

/// Takes the first character off a text that is not empty.
char take_character(std::string_view& utf8) {
    const auto continues = [](char byte) { return (byte & 0xC0) == 0x80; };
    // The first byte is taken whatever it is. Malformed text therefore shrinks with every call
    // too, and the loop in in_code_page comes to an end.
    const std::string_view character(utf8.begin(), std::find_if_not(utf8.begin() + 1, utf8.end(), continues));
    utf8.remove_prefix(character.size());
    if (character.size() == 1) return character[0] >= ' ' && character[0] <= '~' ? character[0] : '?';
    // Looks for the code whose glyph is this character: "é" is found at 0x82. An "e" with a
    // separate combining accent is two characters, and becomes "e?".
    for (int code = 0x80; code <= 0xFF; ++code) {
        if (unicode_glyph(static_cast<char>(code)) == character) return static_cast<char>(code);
    }
    return '?';
}

}  // namespace

void Check::apply(const std::string& place, std::string_view name, std::string_view value) const {
    if (accepts(value)) return;
    throw BadInput(place, std::string(name) + " must be " + wanted + ", not '" + std::string(value) + "'");
}

// Needs at least one choice, as front() requires. C, U and B are worded "C, U or B". The test
// keeps its own copy of the choices.
Check one_of(const std::vector<std::string>& choices) {
    std::string list = choices.front();
    for (std::size_t i = 1; i < choices.size(); ++i)
        list += (i + 1 < choices.size() ? ", " : " or ") + choices[i];
    return {list,
            [=](std::string_view value) { return std::count(choices.begin(), choices.end(), value) > 0; }};
}

Check yes_or_no() {
    return one_of({"Y", "N"});
}

Check whole_number(int lowest, int highest) {
    return {"a whole number from " + range_text(lowest, highest),
            [in_range = number(lowest, highest).accepts](std::string_view value) {
                // number_in reads no exponents, so a number without a point is whole: 12 passes,
                // 12.0 does not.
                return in_range(value) && !contains(value, ".");
            }};
}

Check number(int lowest, int highest) {
    return {"a number from " + range_text(lowest, highest), [=](std::string_view value) {
                const auto figure = number_in(value);
                return figure && *figure >= lowest && *figure <= highest;
            }};
}

Check text(int shortest, int longest) {
    return {range_text(shortest, longest) + " characters of code page 437", [=](std::string_view value) {
                const std::string stored = in_code_page(value);
                const auto marks = [](std::string_view in) { return std::count(in.begin(), in.end(), '?'); };
                // A character that the code page lacks turns into a question mark, so more marks
                // after conversion than before mean a loss. "Why?" has one both times and passes.
                // Length is measured on the stored form, where "é" counts once although it has two
                // bytes in UTF-8.
                return marks(stored) == marks(value) && length_of(stored) >= shortest &&
                       length_of(stored) <= longest;
            }};
}

Check date() {
    return {"a date, as YYMMDD", is_valid_date};
}

Check code(int width) {
    return {"a code of " + range_text(1, width) + " capitals, digits or signs",
            [fits = text(1, width).accepts](std::string_view value) {
                return fits(value) && value == upper_case(value) && !value.starts_with(free_marker(2));
            }};
}

// The wording stays that of the inner check, so a message does not mention that blank is allowed.
Check or_blank(const Check& check) {
    return {check.wanted, [check](std::string_view value) { return value.empty() || check.accepts(value); }};
}

// Takes one blank, quoted text or code off the front per round. Blanks inside quotes are sent: "A
// B" 13 makes four bytes. An unclosed quote, a code above 255 or one with a point makes the whole
// notation invalid.
std::optional<std::string> control_bytes(std::string_view notation) {
    std::string bytes;
    while (!notation.empty()) {
        if (notation.front() == ' ') {
            notation.remove_prefix(1);
        } else if (notation.front() == '"') {
            const auto end = notation.find('"', 1);
            if (end == std::string_view::npos) return std::nullopt;
            const std::string_view text = notation.substr(1, end - 1);
            if (!std::ranges::all_of(text, [](char each) { return each >= ' ' && each <= '~'; }))
                return std::nullopt;
            bytes += text;
            notation.remove_prefix(end + 1);
        } else {
            const std::string_view figures = notation.substr(0, notation.find_first_of(" \""));
            const auto code = number_in(figures);
            constexpr int highest_code = 255;
            if (!code || contains(figures, ".") || *code < 0 || *code > highest_code) return std::nullopt;
            bytes += static_cast<char>(static_cast<int>(*code));
            notation.remove_prefix(figures.size());
        }
    }
    return bytes;
}

std::optional<double> number_in(std::string_view text) {
    double figure = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, figure, std::chars_format::fixed);
    // The number has to reach the end of the text, so "12a" is refused. from_chars also reads
    // "inf" and "nan", which the last test turns away.
    if (error != std::errc() || stop != end || !std::isfinite(figure)) return std::nullopt;
    return figure;
}

std::string in_code_page(std::string_view utf8) {
    std::string text;
    while (!utf8.empty()) text += take_character(utf8);
    return text;
}

}  // namespace torvanek::suite
