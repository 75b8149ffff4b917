/*
 * Plays keystrokes into SPDATE and checks the date it returns, the key that ended it, the fiscal
 * period it leaves in the shared data and what remains on the screen. The three fiscal years of
 * the test station start in January 1996, so their periods run from 1 to 36. A refused date shows
 * a message that the script must answer with a key before the field goes on.
 */
#include "library/dates/date_entry.h"

#include "library/screen/screen_text.h"
#include "platform/text.h"
#include "tests/support/test_station.h"

namespace torvanek {
namespace {

const Step not_correct = {"Date is not correct.", " "};
const Step outside = {"Date is outside the three fiscal periods.", " "};

struct DateEntry : StationTest {
    Entry take(DateMode mode, std::string_view date, const Script& script, bool exit_keys = true) {
        return play(script, [&] { return SPDATE(station, {{10, 20}, mode, exit_keys}, date); });
    }
};

TEST_F(DateEntry, TakesWhatIsTyped) {
    // The cursor starts on the last digit, so "9" turns 960315 into 960319, and filling that place
    // ends the entry without Enter. Periods count months: 970228 is 12 + 2 = 14. any_date also
    // takes days outside the fiscal years, with period 1 before them and 0 after.
    const struct {
        DateMode mode;
        std::string before, typed, after;
        int period;
    } cases[] = {
        {DateMode::fiscal, "", "970228", "970228", 14},
        {DateMode::fiscal, "960315", "\r", "960315", 3},
        {DateMode::fiscal, "960315", "9", "960319", 3},
        {DateMode::fiscal, "960315", "{left}{left}x4\r", "960415", 4},
        {DateMode::fiscal, "960315", "{right}{right}\b\r2\r", "960325", 3},
        {DateMode::fiscal, "960315", "\t9812\r{up}31", "981231", 36},
        {DateMode::any_date, "", "951231", "951231", 1},
        {DateMode::any_date, "", "991231", "991231", 0},
        {DateMode::optional, "", "\r", "yymmdd", 0},
        {DateMode::optional, "", "9\b\r", "yymmdd", 0},
        {DateMode::optional, "960315", "\t\r", "yymmdd", 0},
        {DateMode::optional, "", "000000", "000000", 0},
    };
    for (const auto& [mode, before, typed, after, period] : cases) {
        SCOPED_TRACE(typed);
        const Entry entry = take(mode, before, {{"", typed}});
        EXPECT_EQ(entry.text, after);
        EXPECT_EQ(entry.key, key_enter);
        EXPECT_EQ(shared.date_period, period);
    }
    EXPECT_EQ(text_at({10, 20}, 8), "00.00.00");
}

TEST_F(DateEntry, RefusesWhatIsNoDate) {
    // 1997 has no 29 February, year 10 is too early, there is no month 13, and Enter comes too
    // soon in two cases. F2 opens the calendar in the optional and fiscal modes but is refused
    // here.
    for (const std::string typed : {"\r", "970229", "100101", "961301", "9603\r", "96031\r", "{f2}"}) {
        SCOPED_TRACE(typed);
        EXPECT_EQ(take(DateMode::any_date, "", {{"yy.mm.dd", typed}, not_correct, {"", "\t960229"}}).text,
                  "960229");
    }
}

TEST_F(DateEntry, RefusesADateOutsideTheFiscalYearsAndPutsTheBottomRowBack) {
    station.screen.print({25, 1}, "Deposit date");
    // Both dates are real, one a day before the first fiscal year and one a day after the last.
    // The refused date stays in the field, hence the tab that clears it.
    const Entry entry = take(DateMode::fiscal, "",
                             {{"", "951231"}, outside, {"95.12.31", "\t990101"}, outside, {"", "\t960101"}});
    EXPECT_EQ(entry.text, "960101");
    EXPECT_EQ(terminal.bells, 2);
    EXPECT_EQ(row(25), "Deposit date");
}

TEST_F(DateEntry, ReportsAnExitKeyOnlyWithAGoodDate) {
    EXPECT_EQ(take(DateMode::fiscal, "960315", {{"", "{end}{up}"}}).key, key_up);
    // Without exit keys the arrow and Esc are passed over until Enter.
    EXPECT_EQ(take(DateMode::fiscal, "960315", {{"", "{up}{esc}\r"}}, false).key, key_enter);
    // Esc does not get round the check: the empty field is refused first.
    EXPECT_EQ(take(DateMode::fiscal, "", {{"", "{esc}"}, not_correct, {"", "960315"}}).key, key_enter);
}

TEST_F(DateEntry, MovesThroughTheCalendar) {
    // Arrows stay within the month, so up from 5 March does nothing. The page keys go to the
    // nearest day of the other month, 29 February from 15 March, and not past 1999. Without a date
    // the calendar opens on 15 March 1996 here.
    const struct {
        std::string before, keys, after;
    } cases[] = {
        {"960305", "{up}{down}{right}", "960313"},
        {"960301", "{left}", "960301"},
        {"960331", "{right}{down}{up}", "960324"},
        {"960315", "{pgup}", "960229"},
        {"970115", "{pgup}", "961231"},
        {"961215", "{pgdn}", "970101"},
        {"991215", "{pgdn}", "991215"},
        {"yymmdd", "{left}", "960314"},
    };
    for (const auto& [before, keys, after] : cases) {
        EXPECT_EQ(take(DateMode::optional, before, {{"", "{f2}"}, {"Sun", keys + "\r"}}).text, after) << keys;
    }
    // Esc keeps the day the calendar had moved to.
    const Entry escaped = take(DateMode::fiscal, "960315", {{"", "{f2}{right}{esc}"}});
    EXPECT_EQ(escaped.text, "960316");
    EXPECT_EQ(escaped.key, key_escape);
}

TEST_F(DateEntry, TheCalendarPutsEachDayUnderItsWeekday) {
    // Weeks stand on every second row from row 6, and a day takes three of every four columns.
    const auto week = [&](int number) {
        std::string days;
        for (int weekday = 0; weekday < 7; ++weekday) days += text_at({4 + 2 * number, 50 + 4 * weekday}, 3);
        return days;
    };
    const auto check = [&] {
        EXPECT_EQ(text_at({2, 50}, 27), "        March   1996       ");
        EXPECT_EQ(week(1), "                 1  2");
        // 31 March 1996 is a Sunday and needs a sixth week.
        EXPECT_EQ(week(6), " 31                  ");
    };
    take(DateMode::calendar_only, "960315",
         {{"March", "{pgup}{pgup}", check},
          {"January  1996", "\r", [&] { EXPECT_EQ(week(1), "     1  2  3  4  5  6"); }}});
}

TEST_F(DateEntry, TheCalendarAloneOpensAgainUntilTheDateIsGoodAndLeavesNoTrace) {
    // A full screen of x makes any cell that is not put back show up in the comparison.
    for (int number = 1; number <= Screen::rows; ++number)
        station.screen.print({number, 1}, repeated('x', 80));
    const auto before = cells();
    // PgUp from 1 January leads to 31 December 1995, outside the fiscal years; the calendar opens
    // again on that day and PgDn returns.
    const Entry entry =
        take(DateMode::calendar_only, "960101", {{"", "{pgup}\r"}, outside, {"December  1995", "{pgdn}\r"}});
    EXPECT_EQ(entry.text, "960101");
    EXPECT_EQ(cells(), before);
}

}  // namespace
}  // namespace torvanek
