#pragma once

#include <chrono>
#include <deque>
#include <optional>
#include <string>
#include <string_view>

#include "platform/console/key.h"

namespace torvanek {

/// Turns the bytes that a terminal sends into keys, however they are split between reads. Unknown sequences
/// and characters outside ASCII are dropped whole. An Esc that starts no sequence is a key of its own, so
/// that it can be typed ahead.
class KeyDecoder {
public:
    void feed(std::string_view bytes);

    /// Takes the oldest complete key.
    std::optional<Key> take();

    /// How long to wait for the rest of a sequence that has begun, before calling `give_up`.
    std::optional<std::chrono::milliseconds> patience() const;

    /// Nothing more has come: a lone Esc is that key, and any other beginning is dropped.
    void give_up();

private:
    void begin_key(char byte);
    void continue_sequence(char byte);

    std::deque<Key> keys_;
    /// What has followed an Esc so far.
    std::optional<std::string> sequence_;
    char previous_byte_ = 0;
};

}  // namespace torvanek
