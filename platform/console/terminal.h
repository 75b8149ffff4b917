#pragma once

#include <optional>

#include "platform/console/key.h"

namespace torvanek {

class Screen;

/// The device behind the screen and the keyboard.
class Terminal {
public:
    virtual ~Terminal() = default;

    /// Makes the device show `screen` now.
    virtual void show(const Screen& screen) = 0;

    /// The screen has changed: shows it unless it was shown a moment ago. Never throws.
    virtual void changed(const Screen& screen) = 0;

    virtual void bell() = 0;

    /// Shows `screen` and waits for a key. Throws `Interrupted`.
    virtual Key wait_for_key(const Screen& screen) = 0;

    /// The next key when one has been typed already. Throws `Interrupted`.
    virtual std::optional<Key> typed_key(const Screen& screen) = 0;

    /// Puts the device back as it was found, for another program to use, and takes it again.
    virtual void release() = 0;
    virtual void reclaim() = 0;

    virtual bool has_color() const = 0;
};

}  // namespace torvanek
