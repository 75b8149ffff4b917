/*
 * Plays scripted keystrokes into the fields of a selection screen and compares what they echo and
 * what they leave in the caller's variables. Each test builds its fields over local ranges, codes
 * or letters, plays steps that pair an expected text with the keys to type, and then reads back
 * both the screen and those variables. The fields write straight into the variables they were
 * given, so these have to outlive them.
 */
#include "dialogs/selection_fields.h"

#include "tests/support/test_station.h"

namespace torvanek {
namespace {

struct SelectionFields : StationTest {
    // The closing question and its Y are appended here, so a script stops short of the final
    // confirmation. A test that first answers N puts that step into its own script.
    void confirm(const std::vector<SelectionField>& fields, const Script& script) {
        EXPECT_TRUE(play(script + Script{{"Are the above correct", "Y"}},
                         [&] { return ask_selection(station, fields); }));
    }
    void confirm(const FieldPair& pair, const Script& script) {
        confirm(std::vector{pair.first, pair.last}, script);
    }

    std::string line(int number) const { return trim(text_at({number + 2, 5}, 70)); }

    SelectionScreen screen{station, "Title", {"First", "Second", "Third"}};
};

TEST_F(SelectionFields, NumbersArePaddedAndKeptInOrder) {
    TextRange numbers = {"1", "417"};
    const FieldPair fields = number_range_fields(
        screen, {{.line = 1, .echo = "From {}."}, {.line = 2, .echo = "To{padded}."}}, numbers);
    // Building the fields has already padded the range. As bare text "99" sorts after "417"; with
    // limits six characters wide it lies between them.
    EXPECT_TRUE(numbers.holds("    99")) << "before either field is asked";

    // The 0 is typed behind the 1 on offer and makes 10, whereas Tab clears the field first. For
    // the second number, 9 lies below 10 and an empty answer is refused too, which accounts for
    // the two bells before 100 is taken.
    confirm(fields, {{"First? 1*", "0\r"}, {"Second? 417*", "\t9\r\t\r\t100\r"}});
    EXPECT_EQ(terminal.bells, 2);
    EXPECT_EQ(line(1) + line(2), "From 10.To   100.");
    EXPECT_EQ(numbers.first + numbers.last, "    10   100");
}

TEST_F(SelectionFields, AClearedLastNumberCanLiftTheLimit) {
    TextRange codes;
    const FieldPair fields = number_range_fields(screen,
                                                 {.first = {.line = 1, .echo = "From '{}'."},
                                                  .last = {.line = 2, .blank_echo = "To the last."},
                                                  .numeric = false,
                                                  .side = Justify::left},
                                                 codes);
    // Left justified codes come back in capitals with their blanks on the right. The last code
    // left empty is stored as tildes, which sort after letters and digits and so leave the range
    // open at the top.
    confirm(fields, {{"First?", "ab\r"}, {"Second? ******", enter()}});
    EXPECT_EQ(line(1) + line(2), "From 'AB'.To the last.");
    EXPECT_EQ(codes.first + codes.last, "AB    ~~~~~~");
}

TEST_F(SelectionFields, TheLastDateFollowsTheFirstUntilItIsGiven) {
    TextRange dates;
    const FieldPair fields = date_range_fields(screen,
                                               {.first = {.line = 1, .echo = "From {}."},
                                                .last = {.line = 2, .echo = "To {}."},
                                                .last_date = LastDate::end_of_first_month,
                                                .refusal = "Too early."},
                                               dates);
    // 960210 makes the second field offer 96.02.29, the end of that leap month. 960209 is earlier
    // than the first date and brings up the refusal. After the N, the second field still offers
    // 96.04.01 although the first date moves to January: once given, it no longer follows.
    confirm(fields, {{"First? 96.03.15", "\t960210\r"},
                     {"Second? 96.02.29", "\t960209"},
                     {"Too early.", " \t960401"},
                     {"Are the above correct", "N"},
                     {"First? 96.02.10", "\t960105\r"},
                     {"Second? 96.04.01", enter()}});
    EXPECT_EQ(line(1) + line(2), "From 96.01.05.To 96.04.01.");
    EXPECT_EQ(dates.first + dates.last, "960105960401");
}

TEST_F(SelectionFields, ProfitCentersFollowTheDivisionAndASoleCodeIsNotAskedFor) {
    shared.division_records = {{"01", "East", 0, 0, "10", "Shop"},
                               {"02", "West", 0, 0, "20", "Yard"},
                               {"02", "West", 0, 0, "30", "Dock"}};
    CodeFilter division, center, rep;
    const std::vector fields = {
        division_field(screen, {.line = 1}, division),
        profit_center_field(screen, {.line = 2}, division, center),
        sales_rep_field(screen, {.line = 3}, {{"AL ", "Ann Lee"}, {"BO ", "Bo Orr "}}, rep)};

    // Division 01 has the single center 10, which is echoed without a question, so Up lands on the
    // division again. F4 steps from 01 to 02, where two centers make the question necessary. On an
    // empty field F3 reaches the last code, 30, and F4 the first, AL.
    confirm(fields, {{"for all divisions", "09{down}\t01\r"},
                     {"Print report for profit center '10'.", "{up}"},
                     {"First? 01", "{f4}\r"},
                     {"Second? **", "{f3}"},
                     {"[Dock ", "\r{f4}\r"}});
    EXPECT_EQ(division.name + center.code, "West30");
    EXPECT_EQ(line(3), "Print report for salesrep 'Ann Lee'.");

    // Clearing the division also lets go of center 30, with just Enter typed after it, while the
    // sales rep stays at AL.
    confirm(fields, {{"First? 02", "\t\r"}, {"Print report for all divisions.", enter(2)}});
    EXPECT_TRUE(division.all() && center.all());
    EXPECT_TRUE(rep.admits("AL") && !rep.admits("BO"));
}

TEST_F(SelectionFields, LettersAndYesOrNoDecideWhatElseIsAsked) {
    char sort = 'C', type = 'A';
    bool by_type = false;
    const std::vector fields = {
        letter_field(
            screen,
            {.line = 1, .choices = {{'C', "By customer."}, {'D', "By date."}}, .help_above = "Or by date"},
            sort),
        yes_no_field(screen, {2, "Some.", "All."}, by_type),
        only_if([&] { return by_type; },
                letter_field(screen,
                             {.line = 3, .choices = {{'A', "Any."}, {'B', "Back orders."}}, .otherwise = 'A'},
                             type),
                [&] { screen.echo(3, "Not asked."); })};

    // x is not among the choices and rings the bell; d counts as D.
    confirm(fields, {{"Or by date", "xd"}, {"Second? N", enter()}});
    EXPECT_EQ(line(1) + line(2) + line(3), "By date.All.Not asked.");
    EXPECT_EQ(terminal.bells, 1);

    // 1 is taken as a yes, so the third field is asked this time. There q is no choice either, but
    // `otherwise` turns it into A.
    confirm(fields, {{"First? D", "\r1"}, {"Third? A", "q"}});
    EXPECT_EQ(line(1) + line(2) + line(3), "By date.Some.Any.");
    EXPECT_FALSE(shows(station.screen, "Or by date"));
}

}  // namespace
}  // namespace torvanek
