/*
 * Asks on one screen which quoted prices are to change and by how much. The row fields write
 * straight into an `Adjustment`, the change fields into `ChangeAnswers`, and `ask_adjustment`
 * joins the two after each completed pass. Fields hold references to the answers, because later
 * questions depend on earlier ones: the profit centre is asked with the division at hand, and the
 * letter for the kind decides which number is wanted.
 */
#include "pricing/adjustment/adjustment_selection.h"

#include <cmath>

#include "dialogs/selection_fields.h"
#include "library/common/texts.h"
#include "library/lookup/division_lists.h"
#include "platform/number_text.h"

namespace torvanek::pricing {
namespace {

// Each value is the place of its question in `prompts()`, counted from 1; the gaps at 3, 6, 9, 11
// and 15 are the empty prompts there. Adding or removing a prompt shifts those after it, so the
// two lists have to change together.
enum Line {
    first_bill_to_line = 1,
    last_bill_to_line,
    division_line = 4,
    profit_center_line,
    first_item_line = 7,
    last_item_line,
    product_line_line = 10,
    kind_line = 12,
    percentage_line,
    amount_line,
    precision_line = 16,
};

std::vector<std::string> prompts() {
    return {"Specify bill to code to start",
            "Specify bill to code to stop",
            "",
            "Select division",
            "Select profit center",
            "",
            "Specify product code to start",
            "Specify procudt code to stop",
            "",
            "Select product line",
            "",
            "Do you wish to change by percentage or fixed amount",
            "What percentage should be used",
            "What fixed amount should be used",
            "",
            "Round to the nearest cents"};
}

/// The answers that make up a `PriceChange`, as they were typed.
struct ChangeAnswers {
    char kind = ' ';
    double percentage = 0;
    double amount = 0;
    char precision = ' ';

    // Takes only the number that belongs to the chosen kind. If the user gives 5 percent and then
    // goes back and chooses a fixed amount of 2, both numbers are still held, but `by` becomes 2.
    PriceChange change() const {
        if (kind == 'F') return {PriceChange::Kind::fixed_amount, amount, precision - '0'};
        return {PriceChange::Kind::percentage, percentage, precision - '0'};
    }
};

struct NumberQuestion {
    int line = 0;
    /// The kind of change for which it is asked.
    char kind = ' ';
    int length = 0;
    std::string_view help;
    std::string_view unit;
};

constexpr NumberQuestion percentage_question = {
    percentage_line, 'P', 8, "Enter positive number to increase, negative number to decrease.", " percents."};
constexpr NumberQuestion amount_question = {
    amount_line, 'F', 10, "Enter positive amount to increase, negative amount to decrease.", " dollars."};

SelectionField number_field(SelectionScreen& screen, const NumberQuestion& question, const char& kind,
                            double& number) {
    const auto ask = [&screen, question, &number](std::string_view) {
        return screen.ask(question.line, {.length = question.length, .numeric = true},
                          trim(FNDBLTEXT(number, question.length)), question.help);
    };
    // Zero is refused because it would change nothing, yet it is already stored by then, so
    // `number` can still be 0 when the screen is finished. The sign is told by the wording: -3 is
    // echoed as a decrease by 3.
    const auto accept = [&screen, question, &number](std::string_view typed) {
        number = value_of(typed);
        if (number == 0) return false;
        screen.echo(question.line, (number > 0 ? "Increase price by " : "Decrease price by ") +
                                       trim(number_text(std::abs(number))).append(question.unit));
        return true;
    };
    // `kind` is held by reference because its letter has not been typed when the fields are built;
    // a copy would stay blank and neither number would ever be asked.
    return only_if([&kind, question] { return kind == question.kind; },
                   [=](Key) { return ask_until_accepted({}, ask, accept); },
                   [&screen, question] { screen.prompt(question.line); });
}

SelectionField product_line_field(SelectionScreen& screen, Text<3>& product_line) {
    return [&](Key) {
        const Wording wording = {product_line_line, "Clear any entry, press <enter> for all product lines.",
                                 "Select product line '{padded}'.", "Select all product lines."};
        const auto [typed, key] =
            screen.ask(wording.line, {.length = Text<3>::width, .upper = true}, product_line, wording.help);
        // Leading blanks are dropped, so " AB" is kept as "AB". What is typed is not looked up,
        // and a blank entry selects all product lines.
        product_line = trim_left(typed);
        echo_answer(screen, wording, product_line);
        return key;
    };
}

std::vector<SelectionField> row_fields(SelectionScreen& screen, Adjustment& answers) {
    const auto [first_bill_to, last_bill_to] =
        code_range_fields(screen, bill_to_customers(screen.station()),
                          {.first = {first_bill_to_line, "Clear any entry, press <enter> for first ship to.",
                                     "Start with bill to '{}'."},
                           .last = {last_bill_to_line, "Clear any entry, press <enter> for last ship to.",
                                    "Stop with bill to '{}'."},
                           .name = {.at = {20, 25}}},
                          answers.bill_tos);
    const auto [first_item, last_item] = code_range_fields(
        screen, items_of_division(screen.station(), answers.division),
        {.first = {first_item_line, "Clear any entry, press <enter> for first item.", "Start with '{}'."},
         .last = {last_item_line, "Clear any entry, press <enter> for last item.", "Stop with '{}'."},
         .name = {.at = {20, 23}}},
        answers.items);
    const PickQuestion division = {
        .line = division_line, .echo = "Select division '{}'.", .blank_echo = "Select all divisions."};
    const PickQuestion profit_center = {.line = profit_center_line,
                                        .echo = "Selecet profit center '{}'.",
                                        .blank_echo = "Select all profit centers.",
                                        .sole_echo = "Select profit center '{}'."};
    // The order follows the lines of the screen. The division has to come before the profit
    // centre, whose field is given the division's answer.
    return {first_bill_to,
            last_bill_to,
            division_field(screen, division, answers.division),
            profit_center_field(screen, profit_center, answers.division, answers.profit_center),
            first_item,
            last_item,
            product_line_field(screen, answers.product_line)};
}

std::vector<SelectionField> change_fields(SelectionScreen& screen, ChangeAnswers& answers) {
    const LetterQuestion kind = {
        .line = kind_line,
        .choices = {{'P', "Change by percentage."}, {'F', "Change by fixed amount."}},
        .help = "Enter 'P'ercentage or 'F'ixed amount."};
    // The letter is itself the number of decimals, which `change()` gets by subtracting '0': '4'
    // gives four decimals, that is 1/100 of a cent. A new choice has to keep to this.
    const LetterQuestion precision = {.line = precision_line,
                                      .choices = {{'2', "Rounding to the nearest cent"},
                                                  {'3', "Rounding to the nearest 1/10 of a cent"},
                                                  {'4', "Rounding to the nearest 1/100 of a cent"},
                                                  {'5', "Rounding to the nearest 1/1000 of a cent"}},
                                      .help = "Enter (2) 1, (3) 1/10, (4) 1/100, (5) 1/1000."};
    return {letter_field(screen, kind, answers.kind),
            number_field(screen, percentage_question, answers.kind, answers.percentage),
            number_field(screen, amount_question, answers.kind, answers.amount),
            letter_field(screen, precision, answers.precision)};
}

}  // namespace

std::optional<Adjustment> ask_adjustment(Station& station) {
    SelectionScreen screen(station, "Adjust quoted customer prices", prompts());
    Adjustment adjustment = {.is_only_division = division_list(station.shared).size() == 1};
    ChangeAnswers answers;
    // The fields refer to `screen`, `adjustment` and `answers`, so these three have to outlive the
    // list. They also keep their values from one pass of the loop below to the next, so a refused
    // screen comes back with the answers already given.
    std::vector<SelectionField> fields = row_fields(screen, adjustment);
    for (const SelectionField& field : change_fields(screen, answers)) fields.push_back(field);

    while (ask_selection(station, fields)) {
        // Worked out again on each pass, since the user may have gone back and chosen another
        // division or kind. With all divisions selected there is no single division whose profit
        // centres could be counted, so the flag is then false.
        adjustment.change = answers.change();
        // The field takes a division's only profit centre without asking, so "all" cannot be chosen.
        adjustment.is_only_profit_center =
            !adjustment.division.all() &&
            profit_center_list(station.shared, adjustment.division.code).size() == 1;
        // Catches a number that was never given as well as a zero left behind by a refused entry.
        // Without it the update would run through all selected rows with a change of nothing but
        // rounding.
        if (adjustment.change.by != 0) return adjustment;
        // End has passed the question over.
        screen.refuse("No percentage or amount was given.");
    }
    return {};
}

}  // namespace torvanek::pricing
