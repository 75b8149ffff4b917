#pragma once

namespace torvanek {

/// One keystroke. A key that types a character is that character's code, so `key == ' '` works.
enum Key : int {
    key_backspace = 8,
    key_tab = 9,
    key_enter = 13,
    key_escape = 27,

    key_up = 256,
    key_down,
    key_right,
    key_left,
    key_page_up,
    key_page_down,
    key_home,
    key_end,
    key_insert,
    key_delete,
    key_lookup,          ///< F2
    key_scroll_back,     ///< F3
    key_scroll_forward,  ///< F4
    key_insert_line,     ///< F5
    key_delete_line,     ///< F6
    key_extra_1,         ///< F7
    key_extra_2,         ///< F8
    key_extra_3,         ///< F9, the printer set-up
    key_shell,           ///< F12
};

/// The character that `key` types, or 0 when it types none.
constexpr char character_of(Key key) {
    return key >= ' ' && key <= '~' ? static_cast<char>(key) : '\0';
}

/// As `character_of`, with letters in capitals.
constexpr char capital_of(Key key) {
    return key >= 'a' && key <= 'z' ? static_cast<char>(key - 'a' + 'A') : character_of(key);
}

template <class... Keys>
constexpr bool is_one_of(Key key, Keys... keys) {
    return ((key == keys) || ...);
}

}  // namespace torvanek
