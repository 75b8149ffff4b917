#pragma once

#include <iterator>
#include <optional>
#include <string_view>

namespace torvanek {

/// In place of a division or a profit centre, and of a ship-to code: every one.
inline constexpr std::string_view every_division = "><";
inline constexpr std::string_view every_profit_center = "><";
inline constexpr std::string_view every_ship_to = "><><><";

/// How many "?" `pattern` holds, each standing for any one character; nothing when it does not match
/// `code`. Both are taken with their padding.
inline std::optional<int> wildcards_in_match(std::string_view pattern, std::string_view code) {
    if (pattern.size() != code.size()) return std::nullopt;
    int wildcards = 0;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '?') {
            ++wildcards;
        } else if (pattern[i] != code[i]) {
            return std::nullopt;
        }
    }
    return wildcards;
}

/// The row that matches `code` with the fewest "?", or null. Of equally good rows the first wins, but of
/// rows without a "?" the last. `pattern_of(row)` gives a row's pattern, or an empty text to pass it over.
template <class Rows, class PatternOf>
auto* best_match(Rows& rows, std::string_view code, PatternOf pattern_of) {
    decltype(&*std::begin(rows)) best = nullptr;
    int fewest = 0;
    for (auto& row : rows) {
        const auto wildcards = wildcards_in_match(pattern_of(row), code);
        if (wildcards && (best == nullptr || *wildcards < fewest || *wildcards == 0)) {
            best = &row;
            fewest = *wildcards;
        }
    }
    return best;
}

}  // namespace torvanek
