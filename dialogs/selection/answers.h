#pragma once

#include <string>
#include <string_view>

#include "platform/text.h"

namespace torvanek {

/// The end of a range of numbers that has no upper limit: it sorts after every number.
inline constexpr std::string_view no_last_number = "~~~~~~";

/// Numbers, codes or dates, padded as the files store them. Both ends are inside.
struct TextRange {
    std::string first;
    std::string last;

    bool holds(std::string_view text) const { return first <= text && text <= last; }
};

/// Codes of a master file. An end that was cleared is the first, or the last, code on file; blank when the
/// file has none.
struct CodeRange : TextRange {
    /// What the two fields hold: blank when cleared.
    std::string first_typed;
    std::string last_typed;

    bool all() const { return is_blank(first_typed) && is_blank(last_typed); }
};

/// One code, or all of them.
struct CodeFilter {
    /// Padded; blank for all.
    std::string code;
    /// Its name or description, without padding.
    std::string name;

    bool all() const { return is_blank(code); }
    bool admits(std::string_view other) const { return all() || trim_right(other) == trim_right(code); }
};

}  // namespace torvanek
