#pragma once

#include <string>
#include <vector>

#include "library/station.h"

namespace torvanek {

enum class OptionStyle {
    /// "1." to "9." and "0."; at most ten options.
    numbered,
    lettered,
    /// Lettered; left and right move the highlight, and the keys that move between fields end the window.
    switched,
    /// As `switched`, without prefixes: the options' first letters choose them.
    switched_initials,
    /// No prefixes: the options' first letters choose them.
    initials,
};

struct OptionWindow {
    /// A corner of 0 puts the window at the bottom right.
    Position at;
    std::string title;
    /// An option that ends in "[ ]" or "[*]" is a box that the space bar turns on and off.
    std::vector<std::string> options;
    OptionStyle style = OptionStyle::numbered;
    /// Options are numbered from 1.
    int highlighted = 1;
    /// The option above which a line is drawn; 0 for none.
    int separator_above = 0;
};

struct OptionChoice {
    /// From 1; 0 when a key ended the window without a choice.
    int choice = 0;
    Key key = key_enter;
    /// The options, with their boxes as the user left them.
    std::vector<std::string> options;
};

OptionChoice SPOPTWIN(Station& station, const OptionWindow& window);

struct SelectionWindow {
    Position at;
    std::string heading;
    std::vector<std::string> items;
    std::string closing_option;
    /// Lettered items all go on one page, numbered ones nine to a page.
    OptionStyle style = OptionStyle::numbered;
};

constexpr int closing_choice = 999;

/// A paged list. The choice is the item's number in the whole list, `closing_choice`, or 0 after Esc.
OptionChoice SPSELWIN(Station& station, const SelectionWindow& window);

}  // namespace torvanek
