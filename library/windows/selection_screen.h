#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "library/screen/field_editor.h"

namespace torvanek {

/// Asks one answer until it is acceptable, and returns the key that ended it. `onward` is `key_up` when the
/// user came from the field below and `key_enter` otherwise: a field that has nothing to ask returns it.
using SelectionField = std::function<Key(Key onward)>;

struct SelectionRules {
    /// The row of "Are the above correct".
    int confirm_row = 23;
    /// Whether cursor down on the last field brings the question, as Enter does.
    bool down_confirms = true;
    /// Whether "Do you wish to exit this program" follows the answer no.
    bool offers_exit = false;
};

/// Moves through the fields by the keys that end them. True once the last is passed, false after Esc. Fields
/// that all ask nothing cannot make it loop.
bool pass_fields(const std::vector<SelectionField>& fields, const SelectionRules& rules = {});

/// `pass_fields` until the user has confirmed the answers. False when the user leaves.
bool ask_selection(Station& station, const std::vector<SelectionField>& fields,
                   const SelectionRules& rules = {});

/// The framed screen of prompts. Prompt lines are numbered from 1, empty ones included; line k is on row k
/// + 2.
class SelectionScreen {
public:
    /// Draws it, with `SPSPEC`.
    SelectionScreen(Station& station, std::string_view title, std::vector<std::string> prompts);

    Station& station() const { return station_; }

    /// Shows the line's prompt again, with the help centred on row 24, and returns the place of its answer.
    Position prompt(int line, std::string_view help = {});

    /// `prompt`, then the field editor at the answer's place (`field.at` is not used) with the exit keys on.
    Entry ask(int line, Field field, std::string_view value = {}, std::string_view help = {});

    /// Replaces the prompt by the sentence that states the choice, and takes the help away.
    void echo(int line, std::string_view sentence);

    /// Gives the line another prompt, and shows it.
    void reword(int line, std::string_view prompt);

    /// Beeps, and shows the message, if there is one, on row 24 until it is read.
    void refuse(std::string_view message = {});

private:
    Station& station_;
    std::vector<std::string> prompts_;
};

}  // namespace torvanek
