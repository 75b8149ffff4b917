#pragma once

#include <string>
#include <string_view>
#include <vector>

// Texts are code page 437, one byte a character. None of these functions fails on a short text or a
// negative count.

namespace torvanek {

inline int length_of(std::string_view text) {
    return static_cast<int>(text.size());
}

std::string repeated(char character, int count);
std::string blanks(int count);

std::string left(std::string_view text, int count);
std::string right(std::string_view text, int count);

/// Up to `count` characters from `position`, the first character being position 1.
std::string middle(std::string_view text, int position, int count = 1 << 30);

std::string trim(std::string_view text);
std::string trim_left(std::string_view text);
std::string trim_right(std::string_view text);

/// True for an empty text too.
bool is_blank(std::string_view text);
bool contains(std::string_view text, std::string_view part);

std::string upper_case(std::string_view text);

/// As many whole words of the text as `width` holds: none when the first word is longer than that.
std::string cut_at_word(std::string_view text, int width);

/// The text in lines of at most `width`, each broken at a blank. A word longer than that is cut.
std::vector<std::string> broken_at_words(std::string_view text, int width);

/// "A B C" for "ABC".
std::string letter_spaced(std::string_view text);

/// "07" for 7.
std::string two_digits(int number);

}  // namespace torvanek
