/*
 * Cuts, trims and breaks texts into lines. `left` and `right` rest on `middle`, which brings
 * positions and counts into range, and `broken_at_words` takes its lines from `cut_at_word`.
 */
#include "platform/text.h"

#include <algorithm>

namespace torvanek {

std::string repeated(char character, int count) {
    return std::string(std::max(count, 0), character);
}

std::string blanks(int count) {
    return repeated(' ', count);
}

std::string left(std::string_view text, int count) {
    return middle(text, 1, count);
}

std::string right(std::string_view text, int count) {
    // For "012" and 2 the position is 3 - 2 + 1 = 2, which gives "12". A count above the length
    // gives a position below 1, and so the whole text.
    return middle(text, length_of(text) - std::max(count, 0) + 1);
}

std::string middle(std::string_view text, int position, int count) {
    // `substr` throws when it starts past the end, hence the clamp. A position below 1 starts at
    // the first character and does not shorten the count.
    return std::string(text.substr(std::clamp(position - 1, 0, length_of(text)), std::max(count, 0)));
}

std::string trim(std::string_view text) {
    return trim_left(trim_right(text));
}

std::string trim_left(std::string_view text) {
    return std::string(text.substr(std::min(text.find_first_not_of(' '), text.size())));
}

std::string trim_right(std::string_view text) {
    // For a blank text `find_last_not_of` gives `npos`, and adding 1 wraps it to 0, so the result
    // is empty.
    return std::string(text.substr(0, text.find_last_not_of(' ') + 1));
}

bool is_blank(std::string_view text) {
    return text.find_first_not_of(' ') == std::string_view::npos;
}

bool contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

std::string upper_case(std::string_view text) {
    std::string capitals(text);
    for (char& character : capitals) {
        // Accented letters of the code page lie outside this range and stay as they are.
        if (character >= 'a' && character <= 'z') character -= 'a' - 'A';
    }
    return capitals;
}

std::string cut_at_word(std::string_view text, int width) {
    text = text.substr(0, text.find_last_not_of(' ') + 1);
    if (length_of(text) <= width) return std::string(text);
    // The text is longer than `width` here, so the character just past the head exists. "red
    // apple" gives "red" both for width 3, where that character is the blank, and for width 5,
    // where the head is "red a".
    const std::string_view head = text.substr(0, std::max(width, 0));
    // The blank just past the head ends a whole word too.
    const std::size_t blank = text[head.size()] == ' ' ? head.size() : head.rfind(' ');
    return blank == std::string_view::npos ? "" : trim_right(head.substr(0, blank));
}

std::vector<std::string> broken_at_words(std::string_view text, int width) {
    std::vector<std::string> lines;
    while (!is_blank(text)) {
        text.remove_prefix(text.find_first_not_of(' '));
        std::string line = cut_at_word(text, width);
        // An empty line would take nothing off the text and the loop would not end, so at least
        // one character is cut. "a bcdef" in width 3 becomes "a", "bcd" and "ef".
        if (line.empty()) line = left(text, std::max(width, 1));
        text.remove_prefix(line.size());
        lines.push_back(std::move(line));
    }
    return lines;
}

std::string letter_spaced(std::string_view text) {
    std::string spaced;
    for (char character : text) {
        if (!spaced.empty()) spaced += ' ';
        spaced += character;
    }
    return spaced;
}

std::string two_digits(int number) {
    // 7 gives "07" and 12 gives "12"; of a longer number the last two digits stay, so 123 gives
    // "23".
    return right("0" + std::to_string(number), 2);
}

}  // namespace torvanek
