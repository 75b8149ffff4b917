#include "library/dates/date_entry.h"

#include "library/common/texts.h"
#include "library/dates/calendar.h"
#include "library/dates/dates.h"
#include "library/dates/fiscal_periods.h"
#include "library/screen/messages.h"
#include "library/screen/screen_memory.h"
#include "library/screen/screen_text.h"

namespace torvanek {
namespace {

constexpr std::string_view empty_date = "yymmdd";
constexpr std::string_view zero_date = "000000";
constexpr int date_length = 6;
constexpr int message_row = 25;

/// The columns of the six digits in YY.MM.DD, and the one behind them.
constexpr std::array cursor_offsets = {0, 1, 3, 4, 6, 7, 8};

/// Six characters, with the template's letter wherever a digit is missing.
std::string with_template(std::string_view text) {
    std::string date = FNPADRIGHT(text, date_length);
    for (int place = 0; place < date_length; ++place) {
        if (date[place] == ' ') date[place] = empty_date[place];
    }
    return date;
}

/// The text of the field while it is edited.
class DateText {
public:
    explicit DateText(std::string_view date)
        : text_(with_template(date)), cursor_(text_ == empty_date ? 0 : date_length - 1) {}

    std::string date() const { return with_template(text_); }
    int cursor_offset() const { return cursor_offsets[cursor_]; }
    bool has_gaps() const { return length_of(text_) < date_length || contains(text_, " "); }

    /// True when the key was the last digit, which enters the date.
    bool edit(Key key) {
        if (key == key_right && cursor_ + 1 < length_of(text_)) ++cursor_;
        if (key == key_left && cursor_ > 0) --cursor_;
        if (key == key_backspace && cursor_ > 0) text_[--cursor_] = ' ';
        if (key == key_tab) {
            text_.clear();
            cursor_ = 0;
        }
        if (key < '0' || key > '9' || cursor_ == date_length) return false;
        text_.replace(cursor_, 1, 1, character_of(key));
        return ++cursor_ == date_length;
    }

private:
    std::string text_;
    /// From 0, and never beyond the end of the text.
    int cursor_;
};

bool is_exit_key(Key key) {
    return is_one_of(key, key_up, key_down, key_page_up, key_page_down, key_home, key_insert_line,
                     key_delete_line, key_scroll_back, key_scroll_forward, key_extra_1, key_extra_2,
                     key_extra_3, key_escape);
}

bool refuse(Station& station, std::string_view reason) {
    const SavedScreen covered(station.screen, whole_row(message_row));
    station.screen.bell();
    blank_row(station, message_row);
    show_message(station, reason, message_row);
    return false;
}

/// Notes the period of a date that passes the mode's check, and tells the user why another does not.
bool accept(Station& station, DateMode mode, std::string_view date) {
    SHAREDBLOCK& shared = station.shared;
    if (mode == DateMode::optional && (date == empty_date || date == zero_date)) {
        shared.date_period = 0;
        return true;
    }
    if (!FNALLDIGITS(date) || !is_valid_date(date)) return refuse(station, "Date is not correct.");
    if ((mode == DateMode::fiscal || mode == DateMode::calendar_only) && !within_fiscal_years(shared, date)) {
        return refuse(station, "Date is outside the three fiscal periods.");
    }
    shared.date_period = fiscal_period(shared, date);
    return true;
}

void show_field(Station& station, Position at, const DateText& text) {
    Screen& screen = station.screen;
    screen.color(station.shared.color_input);
    screen.print(at, FNDATEDOTS(text.date()));
    screen.locate({at.row, at.column + text.cursor_offset()});
    screen.show_cursor(true);
}

struct Edited {
    Key key = key_enter;
    /// The last digit entered the date, without Enter.
    bool by_last_digit = false;
};

/// Edits up to a key that asks for the date to be checked, and returns that key.
Edited edit_date(Station& station, const DateField& field, DateText& text) {
    while (true) {
        show_field(station, field.at, text);
        Key key = station.keyboard.read();
        if (key == key_shell) SPSHELL(station);
        const bool last_digit = text.edit(key) && !field.waits_for_enter;
        if (last_digit) key = key_enter;
        const bool ends = is_one_of(key, key_enter, key_lookup) || (field.exit_keys && is_exit_key(key));
        if (ends && (field.mode == DateMode::optional || !text.has_gaps())) {
            show_field(station, field.at, text);
            return {key, last_digit};
        }
    }
}

Entry type_date(Station& station, const DateField& field, std::string_view date) {
    DateText text(date);
    while (true) {
        const auto [key, by_last_digit] = edit_date(station, field, text);
        if (!accept(station, field.mode, text.date())) continue;
        // An Enter typed with the date is meant for it, not for what comes next, which is not yet shown.
        if (by_last_digit) station.keyboard.drop_typed_enter();
        if (key != key_lookup) return {text.date(), key};

        Entry picked = pick_from_calendar(station, text.date());
        text = DateText(picked.text);
        show_field(station, field.at, text);
        if (accept(station, field.mode, picked.text)) return picked;
    }
}

Entry pick_date(Station& station, std::string_view date) {
    Entry picked{std::string(date)};
    do {
        picked = pick_from_calendar(station, picked.text);
    } while (!accept(station, DateMode::calendar_only, picked.text));
    return picked;
}

}  // namespace

Entry SPDATE(Station& station, const DateField& field, std::string_view date) {
    const bool typed = field.mode != DateMode::calendar_only;
    Entry entry = typed ? type_date(station, field, date) : pick_date(station, date);
    if (!field.exit_keys) entry.key = key_enter;
    station.screen.show_cursor(false);
    station.screen.color(normal_colors(station.shared));
    if (typed) station.screen.print(field.at, FNDATEDOTS(entry.text));
    return entry;
}

}  // namespace torvanek
