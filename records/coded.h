#pragma once

#include "platform/files/fields.h"

namespace torvanek {

/// A 2-byte integer field that holds a value of `Enum`. A value that `Enum` does not name is kept as found.
template <class Enum>
class Coded {
public:
    Coded() = default;
    Coded(Enum code) : number_(static_cast<int>(code)) {}

    Enum value() const { return static_cast<Enum>(number_.value()); }
    operator Enum() const { return value(); }

private:
    Integer number_;
};

}  // namespace torvanek
