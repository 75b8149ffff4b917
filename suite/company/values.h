#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What the value of a setting, or a cell of a table, may be.

namespace torvanek::suite {

struct Check {
    /// Completes "... must be".
    std::string wanted;
    std::function<bool(std::string_view value)> accepts;

    /// Throws `BadInput` for a value that is not accepted.
    void apply(const std::string& place, std::string_view name, std::string_view value) const;
};

Check one_of(const std::vector<std::string>& choices);
Check yes_or_no();
Check whole_number(int lowest, int highest);
Check number(int lowest, int highest);
Check text(int shortest, int longest);
Check date();

/// A code as the programs take it from the keyboard: in capitals.
Check code(int width);

Check or_blank(const Check& check);

/// Bytes for a printer, written as character codes and texts in double quotes, between blanks, in the order
/// they are sent: `27 "(s16H"` is the escape character, then "(s16H". Empty is none.
std::optional<std::string> control_bytes(std::string_view notation);

/// The whole text as a plain decimal number.
std::optional<double> number_in(std::string_view text);

/// UTF-8 in code page 437, with "?" for a character that the code page lacks and for a control character.
std::string in_code_page(std::string_view utf8);

}  // namespace torvanek::suite
