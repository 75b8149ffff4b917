/*
 * Makes the fields whose answers are typed and not looked up: ranges of numbers and dates, single
 * letters, and yes or no. Each pair of range fields shares one range, which is filled with usable
 * ends before the first question and is changed only by accepted entries. The ends are compared as
 * text, so they are kept in the padded or stored form. Each field holds its own copy of the
 * question but writes through a reference to the caller's variable, which must outlive it.
 */
#include "dialogs/selection/typed_fields.h"

#include <algorithm>
#include <memory>

#include "library/common/texts.h"
#include "library/dates/dates.h"
#include "library/screen/screen_text.h"

namespace torvanek {
namespace {

constexpr int number_width = 6;
constexpr int upper_help_row = 23;

// Right-justified numbers are trimmed first and then filled on the left to six places. That puts 9
// below 42, as their last digits stand in the same place; as bare text "9" would sort after "42".
std::string padded(const NumberRangeQuestion& question, std::string_view number) {
    return question.side == Justify::right ? FNPADLEFT(trim(number), number_width)
                                           : FNPADRIGHT(number, number_width);
}

std::string last_number(const NumberRangeQuestion& question, std::string_view number) {
    // The blank echo doubles as a switch: only a question that has a sentence for a cleared last
    // number treats blank as no limit. Otherwise a blank one is padded like any other number.
    const bool unlimited = is_blank(number) && !question.last.blank_echo.empty();
    return unlimited ? std::string(no_last_number) : padded(question, number);
}

bool is_below_first(const NumberRangeQuestion& question, std::string_view last, const TextRange& range) {
    // This case is settled before the order is looked at: a blank last number is refused if there
    // is a first one, and accepted if both are blank.
    if (question.first_needs_last && is_blank(last)) return !is_blank(range.first);
    // With right-justified numbers and a first one of 100, a last one of 99 is refused. An
    // unlimited end sorts after every number and so passes.
    return question.ordered && last_number(question, last) < range.first;
}

auto number_entry(SelectionScreen& screen, const Wording& wording, bool numeric) {
    return [&screen, &wording, numeric](std::string_view offered) {
        // The mark for no limit is not shown to the user; the field is offered empty instead.
        return screen.ask(wording.line, {.length = number_width, .upper = !numeric, .numeric = numeric},
                          offered == no_last_number ? "" : trim(offered), wording.help);
    };
}

std::string usual_last_date(LastDate rule, const std::string& first, const SHAREDBLOCK& shared) {
    if (rule == LastDate::accounting_date) return shared.accounting_date;
    // The remaining rule, a last date renewed with every new first date, also starts from the
    // first date itself.
    return rule == LastDate::end_of_first_month ? last_of_month(first) : first;
}

/// The first date of the range waits for its Enter, which would otherwise take the last date as offered.
auto date_entry(SelectionScreen& screen, const DateRangeQuestion& question, const Wording& wording,
                bool first) {
    // `first` is copied because the parameter ends with this call. The rest are references, so the
    // closure may be used only while the screen and the question live.
    return [&, first](std::string_view offered) {
        const Position at = screen.prompt(wording.line, wording.help);
        return SPDATE(screen.station(), {at, question.mode, question.exit_keys, first}, offered);
    };
}

// The pointer leads into the question's own choices and is valid only as long as that question.
// Null means that the letter is not among them.
const LetterChoice* choice_of(const LetterQuestion& question, char letter) {
    const auto choice = std::ranges::find(question.choices, letter, &LetterChoice::letter);
    return choice == question.choices.end() ? nullptr : &*choice;
}

}  // namespace

FieldPair number_range_fields(SelectionScreen& screen, const NumberRangeQuestion& question,
                              TextRange& range) {
    // The caller's values are brought into padded form here, since the fields compare and echo
    // them in that form.
    range = {padded(question, range.first), last_number(question, range.last)};

    const auto first = [&screen, question, &range](Key) {
        return ask_until_accepted(range.first, number_entry(screen, question.first, question.numeric),
                                  [&](std::string_view typed) {
                                      range.first = padded(question, typed);
                                      echo_answer(screen, question.first, range.first);
                                      return true;
                                  });
    };
    const auto last = [&screen, question, &range](Key) {
        return ask_until_accepted(range.last, number_entry(screen, question.last, question.numeric),
                                  [&](std::string_view typed) {
                                      if (is_below_first(question, typed, range)) {
                                          screen.refuse();
                                          return false;
                                      }
                                      range.last = last_number(question, typed);
                                      // The echo gets the typed number, not the stored end, which
                                      // may be the mark for no limit. A cleared field thus shows
                                      // its blank echo.
                                      echo_answer(screen, question.last, padded(question, typed));
                                      return true;
                                  });
    };
    return {first, last};
}

FieldPair date_range_fields(SelectionScreen& screen, const DateRangeQuestion& question, TextRange& range) {
    const SHAREDBLOCK& shared = screen.station().shared;
    // Noted before the empty last date is filled in below, after which it would always look given.
    // The flag is shared because both fields use it after this function has returned.
    const auto last_given = std::make_shared<bool>(!range.last.empty());
    if (range.first.empty()) range.first = shared.accounting_date;
    if (range.last.empty()) range.last = usual_last_date(question.last_date, range.first, shared);

    const auto first = [&screen, &shared, question, &range, last_given](Key) {
        return ask_until_accepted(
            range.first, date_entry(screen, question, question.first, true), [&](std::string_view date) {
                // The comparison needs the old first date, so it comes before the assignment.
                // Under `every_new_first_date` a changed first date replaces even a typed last
                // date. Under the other rules the last date follows only until one was given or
                // accepted: with the end of the month, a first date of 10 March gives 31 March,
                // and 5 April then gives 30 April.
                const bool follows =
                    question.last_date == LastDate::every_new_first_date ? date != range.first : !*last_given;
                range.first = date;
                if (follows) range.last = usual_last_date(question.last_date, range.first, shared);
                echo_answer(screen, question.first, FNDATEDOTS(date));
                return true;
            });
    };
    const auto last = [&screen, question, &range, last_given](Key) {
        return ask_until_accepted(range.last, date_entry(screen, question, question.last, false),
                                  [&](std::string_view date) {
                                      // A text comparison, so it relies on the stored form of
                                      // dates sorting in date order. Equal dates pass, which
                                      // allows a range of one day.
                                      if (question.ordered && date < range.first) {
                                          screen.refuse(question.refusal);
                                          return false;
                                      }
                                      range.last = date;
                                      *last_given = true;
                                      echo_answer(screen, question.last, FNDATEDOTS(date));
                                      return true;
                                  });
    };
    return {first, last};
}

SelectionField letter_field(SelectionScreen& screen, const LetterQuestion& question, char& letter) {
    return [&screen, question, &letter](Key) {
        Station& station = screen.station();
        const auto ask = [&](std::string_view) {
            // Saved before the upper help is drawn, and put back when this entry ends, so the help
            // does not stay behind.
            const SavedScreen frame(station.screen, whole_row(upper_help_row));
            if (!question.help_above.empty()) show_progress(station, upper_help_row, question.help_above);
            // The argument is ignored: after a refusal the current letter is offered again, not
            // the refused one. A letter that is not among the choices is offered as empty.
            const std::string offered = choice_of(question, letter) ? std::string{letter} : "";
            return screen.ask(question.line, {.upper = true}, offered, question.help);
        };
        return ask_until_accepted({}, ask, [&](std::string_view typed) {
            // An empty entry is looked up as a space, so a choice with that letter can stand for a
            // cleared field. Failing a match, the question's fallback letter is tried, and it too
            // must be among the choices.
            const LetterChoice* choice = choice_of(question, typed.empty() ? ' ' : typed.front());
            if (!choice && question.otherwise) choice = choice_of(question, *question.otherwise);
            if (!choice) {
                screen.refuse();
                return false;
            }
            letter = choice->letter;
            if (!choice->echo.empty()) screen.echo(question.line, choice->echo);
            return true;
        });
    };
}

SelectionField yes_no_field(SelectionScreen& screen, const YesNoQuestion& question, bool& yes) {
    return [&screen, question, &yes](Key) {
        const auto ask = [&](std::string_view) {
            return screen.ask(question.line, {.upper = true, .yes_no = true}, yes ? "Y" : "N");
        };
        return ask_until_accepted({}, ask, [&](std::string_view typed) {
            // A blank entry is refused, so clearing the field cannot pass for a no.
            if (is_blank(typed)) {
                screen.refuse();
                return false;
            }
            yes = typed == "Y";
            screen.echo(question.line, yes ? question.yes_echo : question.no_echo);
            return true;
        });
    };
}

}  // namespace torvanek
