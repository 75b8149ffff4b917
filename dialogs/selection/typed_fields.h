#pragma once

#include <optional>
#include <string>
#include <vector>

#include "dialogs/selection/answers.h"
#include "dialogs/selection/asking.h"
#include "library/dates/date_entry.h"

namespace torvanek {

struct NumberRangeQuestion {
    Wording first;
    /// With a `blank_echo`, clearing this field lifts the upper limit.
    Wording last;
    /// Digits only; otherwise any text, in capitals.
    bool numeric = true;
    /// Whether a last number below the first is refused.
    bool ordered = true;
    /// Whether clearing the last field is refused while the first holds a number.
    bool first_needs_last = false;
    /// Codes, such as those of suppliers, are padded on the other side.
    Justify side = Justify::right;
};

/// Document numbers of six characters. `range` may come unpadded: `{"1", "417"}`.
FieldPair number_range_fields(SelectionScreen& screen, const NumberRangeQuestion& question, TextRange& range);

/// What the last date is until the user has given one.
enum class LastDate {
    first_date,
    end_of_first_month,
    accounting_date,
    /// The first date, whenever that is changed, even after the user has given a last one.
    every_new_first_date,
};

struct DateRangeQuestion {
    /// "{}" is the date as YY.MM.DD.
    Wording first;
    Wording last;
    LastDate last_date = LastDate::first_date;
    /// Whether a last date before the first is refused, and with what message.
    bool ordered = true;
    std::string refusal;
    DateMode mode = DateMode::any_date;
    bool exit_keys = true;
};

/// An empty first date starts as the accounting date.
FieldPair date_range_fields(SelectionScreen& screen, const DateRangeQuestion& question, TextRange& range);

struct LetterChoice {
    /// A blank stands for the cleared field.
    char letter = ' ';
    /// When it is empty the prompt stays.
    std::string echo;
};

struct LetterQuestion {
    int line = 0;
    std::vector<LetterChoice> choices;
    std::string help;
    /// The first line of a help of two.
    std::string help_above;
    /// What any other answer is taken as; without it the answer is refused.
    std::optional<char> otherwise;
};

SelectionField letter_field(SelectionScreen& screen, const LetterQuestion& question, char& letter);

struct YesNoQuestion {
    int line = 0;
    std::string yes_echo;
    std::string no_echo;
};

SelectionField yes_no_field(SelectionScreen& screen, const YesNoQuestion& question, bool& yes);

}  // namespace torvanek
