#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace torvanek {

enum class Palette {
    monochrome,
    /// Eight colours and bold, in the terminal's own shades.
    basic,
    /// The fixed part of the 256 colours, which no theme changes.
    exact,
};

/// What a terminal can show.
struct Display {
    Palette palette = Palette::exact;
    bool unicode = true;

    bool operator==(const Display&) const = default;
};

/// Judges a terminal by its environment. `variable` gives an empty text for a name that is not set.
Display display_for(const std::function<std::string(const char* name)>& variable);

/// The escape sequence that makes a terminal write with a cell's attribute.
std::string pen_sequence(std::uint8_t attribute, Palette palette);

}  // namespace torvanek
