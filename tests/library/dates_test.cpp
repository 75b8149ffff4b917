/*
 * Checks the date functions on yymmdd texts: which dates are valid, how days are counted, how
 * dates are written out and which fiscal period a date falls in. The fiscal tests fill the years
 * in the shared data first, since the period functions read them from there.
 */
#include "library/dates/dates.h"

#include <gtest/gtest.h>

#include "library/dates/fiscal_periods.h"

namespace torvanek {
namespace {

TEST(Dates, OnlyRealDaysOf1911To1999AreValid) {
    for (const char* date : {"960229", "110101", "991231"}) EXPECT_TRUE(is_valid_date(date)) << date;
    for (const char* date : {"970229", "101231", "961301", "960100", "960431", "yymmdd", "96011d", ""}) {
        EXPECT_FALSE(is_valid_date(date)) << date;
    }
    EXPECT_FALSE(FNLEAPYEAR(0));
}

TEST(Dates, DaysBetween) {
    // The count runs from the first date to the second and is negative when that goes backwards.
    // The leap day makes 1996 count 366.
    EXPECT_EQ(SPDAYS("960101", "970101"), 366);
    EXPECT_EQ(SPDAYS("970301", "960301"), -365);
    EXPECT_EQ(SPDAYS("960228", "960301"), 2);
    // Here the month alone makes the difference: 31 January to 1 February gives 30, the whole of
    // January 0.
    EXPECT_EQ(SPDAYS("960131", "960201", DayCount::thirty_day_months), 30);
    EXPECT_EQ(SPDAYS("960101", "960131", DayCount::thirty_day_months), 0);
}

TEST(Dates, Texts) {
    // 12 takes "th" although 2 takes "nd". Blank, impossible and empty dates give an empty text,
    // so three of them joined must still be empty.
    const std::pair<std::string, std::string> cases[] = {
        {FNDATEDOTS("960105"), "96.01.05"},
        {SPREPDAT("960105"), "January 5, 1996"},
        {SPREPDAT("991231", DayStyle::ordinal), "December 31st, 1999"},
        {SPREPDAT("990912", DayStyle::ordinal), "September 12th, 1999"},
        {SPREPDAT("990923", DayStyle::ordinal), "September 23rd, 1999"},
        {SPSRPDAT("951010"), "Oct 10/95"},
        {SPSRPDAT("960305"), "Mar 5/96"},
        {SPREPDAT("      ") + SPSRPDAT("961305") + SPSRPDAT(""), ""},
        {last_of_month("960210"), "960229"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(text, expected);
}

TEST(FiscalPeriods, RunFromTheFirstMonthToTheEndOf1999) {
    SHAREDBLOCK shared;
    shared.fiscal_years = calendar_fiscal_years("9707");
    // From July 1997 to the end of 1999 there are 6 + 12 + 12 = 30 periods. A date before the
    // start also gives 1, so the period alone does not show that a date is within the years.
    const std::pair<const char*, int> cases[] = {
        {"970630", 1}, {"970731", 1}, {"970801", 2}, {"980701", 13}, {"991231", 30}};
    for (const auto& [date, period] : cases) EXPECT_EQ(fiscal_period(shared, date), period) << date;
    EXPECT_FALSE(within_fiscal_years(shared, "970630"));
    EXPECT_TRUE(within_fiscal_years(shared, "970701"));
    // The fiscal year is named after the year in which it ends.
    EXPECT_EQ(year_code(shared, 1), "98");
    EXPECT_EQ(period_end_date(shared, 31), "");

    shared.fiscal_years = calendar_fiscal_years("9501");
    EXPECT_EQ(fiscal_period(shared, "980101"), 0);
    EXPECT_FALSE(within_fiscal_years(shared, "980101"));
}

}  // namespace
}  // namespace torvanek
