/*
 * Decodes terminal bytes into keys with a small state machine whose state outlasts each call of
 * feed. The state is sequence_: unset outside a sequence, empty right after an Esc, and otherwise
 * what has followed that Esc. A byte that can extend the sequence goes to continue_sequence;
 * another one ends it through give_up and starts anew in begin_key. Finished keys queue in keys_
 * until take fetches them. When patience runs out the caller has to call give_up, or a lone Esc
 * stays pending until the next byte.
 */
#include "platform/console/key_decoder.h"

#include <utility>

namespace torvanek {
namespace {

constexpr std::chrono::milliseconds lone_escape_time{50};
/// A slow line may split a sequence, whose tail must not be taken for typing.
constexpr std::chrono::milliseconds split_sequence_time{500};

constexpr std::size_t longest_kept_sequence = 16;
constexpr char rubout = 127;

// clang-format off
/// What follows Esc, as xterm, tmux, screen, rxvt, PuTTY and the Linux console spell it.
constexpr std::pair<std::string_view, Key> spellings[] = {
    {"[A", key_up},                {"OA", key_up},
    {"[B", key_down},              {"OB", key_down},
    {"[C", key_right},             {"OC", key_right},
    {"[D", key_left},              {"OD", key_left},
    {"[H", key_home},              {"OH", key_home},           {"[1~", key_home},          {"[7~", key_home},
    {"[F", key_end},               {"OF", key_end},            {"[4~", key_end},           {"[8~", key_end},
    {"[2~", key_insert},
    {"[3~", key_delete},
    {"[5~", key_page_up},
    {"[6~", key_page_down},
    {"[12~", key_lookup},          {"OQ", key_lookup},         {"[[B", key_lookup},
    {"[13~", key_scroll_back},     {"OR", key_scroll_back},    {"[[C", key_scroll_back},
    {"[14~", key_scroll_forward},  {"OS", key_scroll_forward}, {"[[D", key_scroll_forward},
    {"[15~", key_insert_line},                                 {"[[E", key_insert_line},
    {"[17~", key_delete_line},
    {"[18~", key_extra_1},
    {"[19~", key_extra_2},
    {"[20~", key_extra_3},
    {"[24~", key_shell},
    {"OM", key_enter},
};
// clang-format on

bool is_printable(char byte) {
    return byte >= ' ' && byte <= '~';
}

/// The Linux console begins function keys with "[[", and rxvt ends shifted keys with '$'.
bool is_complete(std::string_view sequence) {
    // A lone '[' or 'O' and the second '[' of "[[" would pass the test below as final bytes, and
    // the rest of the sequence would then be taken for typing.
    if (sequence.size() < 2 || sequence == "[[") return false;
    // Digits and semicolons sort below '@', while letters and '~' do not, so "[15" goes on and
    // "[15~" is complete.
    return sequence.back() >= '@' || sequence.back() == '$';
}

}  // namespace

void KeyDecoder::feed(std::string_view bytes) {
    for (char byte : bytes) {
        // Right after Esc only '[' or 'O' opens a sequence, so Esc and then x gives two keys.
        if (sequence_ && (sequence_->empty() ? byte == '[' || byte == 'O' : is_printable(byte))) {
            continue_sequence(byte);
        } else {
            give_up();
            begin_key(byte);
        }
        previous_byte_ = byte;
    }
}

std::optional<Key> KeyDecoder::take() {
    if (keys_.empty()) return std::nullopt;
    const Key key = keys_.front();
    keys_.pop_front();
    return key;
}

std::optional<std::chrono::milliseconds> KeyDecoder::patience() const {
    if (!sequence_) return std::nullopt;
    return sequence_->empty() ? lone_escape_time : split_sequence_time;
}

void KeyDecoder::give_up() {
    if (sequence_ && sequence_->empty()) keys_.push_back(key_escape);
    sequence_.reset();
}

void KeyDecoder::begin_key(char byte) {
    const int code = static_cast<unsigned char>(byte);
    if (code == key_escape) {
        sequence_.emplace();
    } else if (code == '\n') {
        // A CR followed by LF is one Enter, even when the two arrive in separate reads, as
        // previous_byte_ is kept.
        if (previous_byte_ != '\r') keys_.push_back(key_enter);
    } else if (code == rubout) {
        keys_.push_back(key_backspace);
    } else if (code > 0 && code < rubout) {
        // NUL and bytes from 128 up match no branch, so the bytes of a UTF-8 character type
        // nothing.
        keys_.push_back(static_cast<Key>(code));
    }
}

void KeyDecoder::continue_sequence(char byte) {
    // At sixteen characters the newest replaces the last, which bounds the memory while the final
    // byte is still recognised.
    if (sequence_->size() == longest_kept_sequence) sequence_->pop_back();
    *sequence_ += byte;
    if (!is_complete(*sequence_)) return;
    for (auto [spelling, key] : spellings) {
        if (spelling == *sequence_) keys_.push_back(key);
    }
    sequence_.reset();
}

}  // namespace torvanek
