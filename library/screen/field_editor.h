#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "library/station.h"

namespace torvanek {

/// Which keys besides Enter end an entry.
enum class Exits {
    /// None (exit mode 0).
    none,
    /// Up, down, the page keys, Home, End, Esc and F2 to F8 (exit mode -1).
    fields,
    /// Left and right as well (exit mode -2).
    cells,
};

struct Field {
    Position at;
    int length = 1;
    bool upper = false;
    bool numeric = false;
    bool yes_no = false;
    bool masked = false;
    Exits exits = Exits::none;
    /// The columns that the field occupies, `length` unless given. With 0 the old value is not drawn.
    std::optional<int> shown;
};

struct Entry {
    /// As edited: not padded, and not trimmed.
    std::string text;
    /// The key that ended the entry. A field of one character ends by itself, as if by Enter.
    Key key = key_enter;
};

/// Edits `value` in place on the screen.
Entry SPINPUT(Station& station, const Field& field, std::string_view value = {});

}  // namespace torvanek
