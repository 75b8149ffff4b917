/*
 * Shows a framed menu over the current screen and turns keystrokes into a choice. SPOPTWIN works
 * on its own copy of the options, redraws them before each key it reads, and hands the copy back
 * with the answer, since check boxes may have changed. SPSELWIN builds a longer list out of such
 * menus, one per page, copying the boxes back into its list before it turns the page. Row, width
 * and hot key arithmetic all rest on the number of options shown, which the style limits.
 */
#include "library/windows/option_window.h"

#include <algorithm>
#include <optional>

#include "library/common/texts.h"
#include "library/screen/frames.h"
#include "library/screen/messages.h"
#include "library/screen/screen_text.h"
#include "platform/console/color_names.h"

namespace torvanek {
namespace {

constexpr int most_numbered = 10;
constexpr int most_lettered = 26;
// One below the limit, because the closing option takes the tenth place on a page.
constexpr int items_per_numbered_page = most_numbered - 1;
constexpr int hint_row = 25;

// In these styles left and right move the highlight, which frees up and down to end the window.
bool is_switch(OptionStyle style) {
    return style == OptionStyle::switched || style == OptionStyle::switched_initials;
}

bool by_initials(OptionStyle style) {
    return style == OptionStyle::initials || style == OptionStyle::switched_initials;
}

// Looks at the last three characters only, so the mark between the brackets may be anything.
bool has_box(const std::string& option) {
    return option.size() >= 3 && option[option.size() - 3] == '[' && option.back() == ']';
}

// Options past the limit are neither drawn nor selectable: twelve numbered options show as ten.
// The styles that go by initials share the limit of 26.
int shown_count(const OptionWindow& window) {
    const int most = window.style == OptionStyle::numbered ? most_numbered : most_lettered;
    return std::min(static_cast<int>(window.options.size()), most);
}

// A line above an option that is not shown counts as no line, so it adds no height either.
bool has_separator(const OptionWindow& window) {
    return window.separator_above >= 1 && window.separator_above <= shown_count(window);
}

/// Moves a window that would not fit with its shadow.
Rectangle frame_of(const OptionWindow& window) {
    const int count = shown_count(window);
    int longest = length_of(window.title);
    for (int i = 0; i < count; ++i) longest = std::max(longest, length_of(window.options[i]));
    // Two borders, two leading blanks and one trailing blank make 5; a prefix such as "A. " adds 3
    // more.
    const int width = longest + (by_initials(window.style) ? 5 : 8);
    // Top border, title, rule and bottom border make 4, and the separator takes a fifth row. This
    // must agree with `row_of`, or the last option would land on the border.
    const int height = count + (has_separator(window) ? 5 : 4);

    auto [top, left] = window.at;
    // Row 0 lands here as well. Six options without a separator give height 10, so the window
    // moves to row 13 and its bottom border to row 22, with the next row left for the shadow.
    if (top < 1 || top + height > 24) top = std::max(23 - height, 1);
    if (left == 1) left = 2;
    if (left < 1 || left + width > screen_width) left = std::max(76 - width, 1);
    return {{top, left}, {top + height - 1, left + width - 1}};
}

// One window while it is open. It needs at least one option, since clamping the highlight between
// 1 and 0 would be undefined; SPOPTWIN turns an empty list away first. The members are set in
// declared order, and the later ones depend on `count_` and `frame_`.
class OpenOptions {
public:
    OpenOptions(Station& station, const OptionWindow& window)
        : station_(station),
          window_(window),
          count_(shown_count(window)),
          check_list_(std::ranges::any_of(window.options, has_box)),
          frame_(frame_of(window)),
          inner_width_(frame_.bottom_right.column - frame_.top_left.column - 1),
          current_(std::clamp(window.highlighted, 1, count_)) {}

    OptionChoice ask() {
        const SavedScreen covered(station_.screen, whole_screen);
        station_.screen.show_cursor(false);
        draw_frame();
        if (check_list_) {
            blank_row(station_, hint_row);
            show_centred(station_, hint_row, "Press <space> to toggle 'on' and 'off'.");
        }
        for (;;) {
            // Drawing every option again is what moves the highlight and shows a toggled box.
            for (int option = 1; option <= count_; ++option) draw_option(option);
            if (auto ending = take(station_.keyboard.read())) {
                ending->options = window_.options;
                return *ending;
            }
        }
    }

private:
    // Handles one key; an empty result keeps the window open. The order of the tests matters: a
    // check list claims Esc, Enter and space before their usual meaning applies, and the moving
    // keys are tried before those that end the window.
    std::optional<OptionChoice> take(Key key) {
        const bool switches = is_switch(window_.style);
        if (check_list_ && is_one_of(key, key_escape, key_enter, ' ')) return take_in_check_list(key);
        if (key == key_escape) return OptionChoice{0, key};
        if (key == key_enter) return OptionChoice{current_};
        if (key == (switches ? key_left : key_up)) {
            move_by(-1);
        } else if (key == (switches ? key_right : key_down)) {
            move_by(1);
        } else if (ends_window(key)) {
            // A switched window acts as a field, so leaving it reports the highlighted option; in
            // the other styles these keys choose nothing.
            return OptionChoice{switches ? current_ : 0, key};
        } else if (key == key_shell) {
            SPSHELL(station_);
            // The cursor was hidden once, before the loop, so it has to be hidden again after the
            // shell.
            station_.screen.show_cursor(false);
        } else if (const int option = option_of(key)) {
            return OptionChoice{option};
        } else {
            station_.screen.bell();
        }
        return {};
    }

    /// The last option closes a check list.
    std::optional<OptionChoice> take_in_check_list(Key key) {
        // Esc, Enter and space all end the list here, and all report Esc with the last option's
        // number. On an earlier option Esc is ignored, while Enter and space toggle the box.
        if (current_ == count_) return OptionChoice{count_, key_escape};
        if (key == key_escape) return {};
        if (std::string& option = window_.options[current_ - 1]; has_box(option)) {
            char& mark = option[option.size() - 2];
            mark = mark == ' ' ? '*' : ' ';
        }
        // Moves on even from an option without a box, so repeated presses lead down to the closing
        // option.
        move_by(1);
        return {};
    }

    // Up and down end only the switched styles; elsewhere `take` has already used them to move the
    // highlight.
    bool ends_window(Key key) const {
        if (is_one_of(key, key_insert_line, key_page_up, key_page_down, key_home)) return true;
        if (!is_switch(window_.style)) return key == key_extra_1 && !station_.running.second_build();
        return is_one_of(key, key_up, key_down, key_end, key_delete_line, key_extra_1, key_extra_2);
    }

    // Wraps at both ends. Adding `count_` keeps the remainder from going negative: with six
    // options, up from 1 gives (0 - 1 + 6) % 6 + 1 = 6, and down from 6 gives 12 % 6 + 1 = 1.
    void move_by(int step) { current_ = (current_ - 1 + step + count_) % count_ + 1; }

    std::string hot_key(int option) const {
        if (by_initials(window_.style)) return upper_case(left(window_.options[option - 1], 1));
        // The remainder turns the tenth option into "0"; letters run from "A" for option 1.
        const int key = window_.style == OptionStyle::numbered ? '0' + option % 10 : 'A' + option - 1;
        return {static_cast<char>(key)};
    }

    /// 0 when `key` is no hot key.
    int option_of(Key key) const {
        // The first match wins, so of two options with the same initial only the upper one can be
        // reached by its letter.
        for (int option = 1; option <= count_; ++option) {
            if (hot_key(option) == std::string{capital_of(key)}) return option;
        }
        return 0;
    }

    // The first option lies three rows below the top border, after the title and its rule. Options
    // from the separator on move down one more row, which leaves the gap that `draw_frame` fills
    // with a line.
    int row_of(int option) const {
        const bool under_separator = has_separator(window_) && option >= window_.separator_above;
        return frame_.top_left.row + 2 + option + (under_separator ? 1 : 0);
    }

    void draw_frame() {
        const SHAREDBLOCK& shared = station_.shared;
        Screen& screen = station_.screen;
        const auto [top, column] = frame_.top_left;
        const auto draw = [&](int row, char left, char fill, char right) {
            screen.print({row, column}, frame_row({left, fill, fill, right}, {inner_width_}));
        };
        const auto rule = [&](int row) {
            draw(row, shared.joint_tee_left, shared.line_horizontal, shared.joint_tee_right);
        };
        screen.color({shared.color_frame, dark_background});
        draw(top, shared.box_top_left, shared.box_horizontal, shared.box_top_right);
        for (int row = top + 1; row < frame_.bottom_right.row; ++row) {
            draw(row, shared.box_vertical, ' ', shared.box_vertical);
        }
        draw(frame_.bottom_right.row, shared.box_bottom_left, shared.box_horizontal, shared.box_bottom_right);
        // The rules go over sides already drawn, replacing the border characters at both ends with
        // joints.
        rule(top + 2);
        if (has_separator(window_)) rule(row_of(window_.separator_above) - 1);
        draw_shadow(screen, frame_, {shared.color_frame, dark_background});

        const int indent = nearest_even((inner_width_ + 1 - length_of(window_.title)) / 2.0);
        show_in(station_, window_colors(shared), {top + 1, column + 1},
                FNPADRIGHT(blanks(indent) + window_.title, inner_width_));
    }

    void draw_option(int option) {
        const SHAREDBLOCK& shared = station_.shared;
        const Colors highlight =
            shared.color_display ? Colors{shared.color_input, dark_background} : window_colors(shared);
        const std::string prefix = by_initials(window_.style) ? "" : hot_key(option) + ". ";
        show_in(station_, option == current_ ? highlight : Colors{shared.color_normal, dark_background},
                {row_of(option), frame_.top_left.column + 1},
                FNPADRIGHT("  " + prefix + window_.options[option - 1], inner_width_));
    }

    Station& station_;
    OptionWindow window_;
    const int count_;
    const bool check_list_;
    const Rectangle frame_;
    const int inner_width_;
    int current_;
};

// Stops at the first and last page instead of wrapping. Any other key keeps the page, which is
// then shown again.
int page_after(Key key, int page, int last_page) {
    if (key == key_page_up) return std::max(page - 1, 0);
    if (key == key_page_down) return std::min(page + 1, last_page);
    if (key == key_home) return 0;
    return key == key_end ? last_page : page;
}

}  // namespace

OptionChoice SPOPTWIN(Station& station, const OptionWindow& window) {
    if (window.options.empty()) return {0, key_escape};
    return OpenOptions(station, window).ask();
}

OptionChoice SPSELWIN(Station& station, const SelectionWindow& window) {
    std::vector<std::string> items = window.items;
    const int count = static_cast<int>(items.size());
    const bool numbered = window.style == OptionStyle::numbered;
    // At least 1, so that an empty list does not divide by zero below; one place per page is kept
    // for the closing option.
    const int per_page = std::clamp(count, 1, numbered ? items_per_numbered_page : most_lettered - 1);

    for (int page = 0;;) {
        const int before = page * per_page;
        const int on_page = std::min(per_page, count - before);
        const auto first = items.begin() + before;
        // Each page is a new window, so its highlight starts at the first option.
        OptionWindow shown{window.at, window.heading, {first, first + on_page}, window.style};
        shown.options.push_back(window.closing_option);
        if (numbered) shown.separator_above = on_page + 1;

        const auto [choice, key, options] = SPOPTWIN(station, shown);
        // Without this, boxes toggled on one page would be lost on turning to another.
        std::copy_n(options.begin(), on_page, first);
        if (key == key_enter || key == key_escape) {
            // The closing option comes right after the page's items. For the others the page
            // offset is added: choice 4 on the third numbered page is 18 + 4 = 22.
            if (choice > on_page) return {closing_choice, key, items};
            return {choice == 0 ? 0 : before + choice, key, items};
        }
        page = page_after(key, page, count / per_page);
    }
}

}  // namespace torvanek
