#pragma once

#include <string_view>

#include "library/station.h"
#include "records/parameters/form_layout.h"

namespace torvanek::documents {

/// Of the printed line between two details.
constexpr int usual_rule_width = 79;

/// The pre-printed form in the printer. It counts every line end, so that each form is fed out at its true
/// length and the next one starts in register. The layout must outlive it.
class Sheet {
public:
    Sheet(Station& station, const FormLayout& layout) : station_(station), layout_(layout) {}

    /// Stays on the line: backspaces when the head is past `column`. Below 1 counts as 1.
    void move_to(int column);

    /// Goes on to the next line when the head is past `column`.
    void tab(int column);

    /// Ends lines until the head is on `line`; nothing when it is there or past it.
    void feed_to(int line);

    void print(std::string_view text);
    void print(int column, std::string_view text);

    /// Nothing for a position that is not placed. One whose line is passed prints on the current line.
    void place(FormPosition at, std::string_view text);

    /// Prints the text and ends the line.
    void line(std::string_view text = {});
    void line(int column, std::string_view text);

    /// What the layout puts between two details: a blank line, a rule, or nothing.
    void separate_details(int rule_width = usual_rule_width);

    /// The heading is done: `body_lines` counts from here.
    void begin_body() { heading_lines_ = completed_lines_; }

    /// Ends lines up to the length of the form, and starts the next one.
    void eject();

    /// The lines of this form that are ended; the head is on the next.
    int completed_lines() const { return completed_lines_; }
    int body_lines() const { return completed_lines_ - heading_lines_; }

private:
    Station& station_;
    const FormLayout& layout_;
    int completed_lines_ = 0;
    int heading_lines_ = 0;
};

}  // namespace torvanek::documents
