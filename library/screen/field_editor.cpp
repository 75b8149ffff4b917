/*
 * Lets the user edit one field in place and returns the text with the key that ended it. SPINPUT
 * builds an Editor for one call; its loop tests each key first as an exit, then as the shell key
 * and last as an edit. The edits change text_ and cursor_ and redraw the cells they touch, which
 * keeps text and screen in step. Asterisks mark free positions on the screen and are not stored in
 * the text.
 */
#include "library/screen/field_editor.h"

#include <algorithm>

#include "library/common/texts.h"
#include "library/screen/messages.h"

namespace torvanek {
namespace {

constexpr char free_position = '*';

// Left and right end only a cells entry; in the other modes they reach the editor and move the
// cursor.
bool ends_entry(Key key, Exits exits) {
    if (key == key_enter) return true;
    if (exits == Exits::none) return false;
    if (is_one_of(key, key_left, key_right)) return exits == Exits::cells;
    return is_one_of(key, key_up, key_down, key_page_up, key_page_down, key_home, key_end, key_insert_line,
                     key_delete_line, key_scroll_back, key_scroll_forward, key_lookup, key_extra_1,
                     key_extra_2, key_escape);
}

/// The character that `key` puts into this kind of field; 0 when the field does not take it.
char accepted_character(const Field& field, Key key) {
    const char character = field.upper ? capital_of(key) : character_of(key);
    if (field.numeric) return contains(".-1234567890", {&character, 1}) ? character : '\0';
    if (!field.yes_no) return character;
    const std::optional<bool> yes = yes_or_no(key);
    if (!yes) return '\0';
    return *yes ? 'Y' : 'N';
}

class Editor {
public:
    Editor(Station& station, const Field& field, std::string_view value)
        : station_(station), field_(field), text_(trim_right(left(value, field.length))) {
        // A numeric zero starts as an empty field, so Enter at once returns an empty text.
        if (field.numeric && value_of(text_) == 0) text_.clear();
    }

    Entry run() {
        begin();
        for (;;) {
            station_.screen.locate({field_.at.row, field_.at.column + cursor_});
            const Key key = station_.keyboard.read();
            if (ends_entry(key, field_.exits)) return end(key);
            if (key == key_shell) {
                SPSHELL(station_);
                // Skips the one-character test below, so a field that already holds its answer
                // does not end on return from the shell.
                continue;
            }
            if (!edit(key)) {
                // A yes/no or one-character answer beeps and waits; a longer field ignores the key.
                if (field_.yes_no || field_.length == 1) station_.screen.bell();
                continue;
            }
            if (field_.length == 1 && length() == 1) return end(key_enter);
        }
    }

private:
    void begin() {
        station_.screen.color(station_.shared.color_input);
        station_.screen.show_cursor(true);
        const int shown = field_.shown.value_or(field_.length);
        if (shown == 0) return;
        draw(0,
             visible() + repeated(free_position, field_.length - length()) + blanks(shown - field_.length));
        // A one-character field keeps the cursor on its old answer: at position 1 it would count
        // as full, and type() would drop the key.
        if (field_.length > 1) cursor_ = length();
    }

    Entry end(Key key) {
        station_.screen.color(station_.shared.color_normal);
        station_.screen.show_cursor(false);
        draw(0, FNPADRIGHT(visible(), field_.length));
        return {text_, key};
    }

    /// False when the key types a character that this field refuses: the entry goes on, whatever it holds.
    bool edit(Key key) {
        switch (key) {
            case key_right: cursor_ = std::min(cursor_ + 1, length()); break;
            case key_left: cursor_ = std::max(cursor_ - 1, 0); break;
            case key_tab: clear(); break;
            case key_backspace: rub_out(); break;
            case key_insert: insert_blank(); break;
            case key_delete: delete_character(); break;
            default: return type(key);
        }
        return true;
    }

    bool type(Key key) {
        const char character = accepted_character(field_, key);
        // A key without a character is ignored quietly; a refused character returns false, which
        // lets run() beep.
        if (character == '\0') return character_of(key) == '\0';
        if (cursor_ >= field_.length) return true;
        // Overwrites, or appends at the end of the text: with AB, an X typed at cursor 1 gives AX,
        // at cursor 2 ABX.
        text_.replace(cursor_, 1, 1, character);
        draw(cursor_, visible().substr(cursor_, 1));
        ++cursor_;
        return true;
    }

    void clear() {
        text_.clear();
        cursor_ = 0;
        draw(0, repeated(free_position, field_.length));
    }

    void rub_out() {
        if (cursor_ == 0) return;
        // The rest does not close up: AB at cursor 2 becomes A and a blank, still two characters
        // long.
        text_[--cursor_] = ' ';
        draw(cursor_, {&free_position, 1});
    }

    void insert_blank() {
        // Needs a free position and at least one character after the cursor's own: ABC takes a
        // blank at cursor 1, not at 2.
        if (length() >= field_.length || cursor_ + 1 >= length()) return;
        text_.insert(cursor_, 1, ' ');
        draw(cursor_, visible().substr(cursor_));
    }

    void delete_character() {
        if (cursor_ >= length()) return;
        text_.erase(cursor_, 1);
        // The extra asterisk covers the cell that the shortened text gives up: ABC at cursor 0
        // redraws as BC*.
        draw(cursor_, visible().substr(cursor_) + free_position);
    }

    void draw(int offset, std::string_view text) {
        station_.screen.print({field_.at.row, field_.at.column + offset}, text);
    }

    std::string visible() const { return FNMASKED(text_, field_.masked); }
    int length() const { return length_of(text_); }

    Station& station_;
    const Field& field_;
    std::string text_;
    /// The characters before the cursor.
    int cursor_ = 0;
};

}  // namespace

Entry SPINPUT(Station& station, const Field& field, std::string_view value) {
    return Editor(station, field, value).run();
}

}  // namespace torvanek
