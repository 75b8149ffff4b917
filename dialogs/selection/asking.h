#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "library/screen/screen_memory.h"
#include "library/windows/selection_screen.h"

namespace torvanek {

/// Where a field stands and what it says.
struct Wording {
    int line = 0;
    std::string help;
    /// States the answer: "{}" stands for it without padding, "{padded}" for it as stored, "{name}" for the
    /// name of a code.
    std::string echo;
    /// In place of `echo` when the field was cleared.
    std::string blank_echo;
};

/// The two ends of a range.
struct FieldPair {
    SelectionField first;
    SelectionField last;
};

/// Replaces the prompt by the wording's sentence for this answer.
void echo_answer(SelectionScreen& screen, const Wording& wording, std::string_view answer,
                 std::string_view name = {});

/// Repeats `ask`, first with `offered` and then with what was refused, until `accept` takes the text or Esc
/// is pressed. Returns the key that ended the last entry.
Key ask_until_accepted(std::string offered, const std::function<Entry(std::string_view)>& ask,
                       const std::function<bool(std::string_view)>& accept);

/// `field` when `condition` holds. Otherwise it runs `instead`, and the cursor moves on the way it came.
SelectionField only_if(std::function<bool()> condition, SelectionField field,
                       std::function<void()> instead = {});

/// `field`, and then `action` unless Esc ended it.
SelectionField followed_by(SelectionField field, std::function<void()> action);

/// A question of a selection screen. A screen lists them in the order in which they are asked.
struct SelectionRow {
    /// Whether it is asked; always without one.
    std::function<bool()> when;
    SelectionField ask;
    /// Runs in its place when it is not asked: it says on its line what stands for the answer, or puts the
    /// prompt back.
    std::function<void()> skipped;
    /// Runs after it, asked or not, unless Esc ended it.
    std::function<void()> then;
};

/// The fields that ask the rows.
std::vector<SelectionField> fields_of(std::vector<SelectionRow> rows);

/// The brackets in which a code's name appears. What they cover is back when this object goes.
class NameBox {
public:
    NameBox(Station& station, Position at, int width);

    Position inside() const { return inside_; }

private:
    SavedScreen covered_;
    Position inside_;
};

}  // namespace torvanek
