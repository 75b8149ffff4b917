/*
 * Checks how numbers become text and text becomes numbers. The function picture fills the fields
 * of a pattern, number_text gives the shortest text, value_of reads a number back, and
 * nearest_even and whole_part make whole numbers. The type of an argument matters: a float is
 * judged on fewer digits than a double, so the suffix f in a case is part of the test.
 */
#include "platform/number_text.h"

#include <gtest/gtest.h>

namespace torvanek {
namespace {

TEST(NumberText, Pictures) {
    // The rounded text decides whether a field is wide enough: 999.995 becomes 1000.00, seven
    // characters for a field of six, and gets a percent sign in front. A half goes away from zero,
    // and a value that rounds to zero loses its minus sign.
    const struct {
        const char* pattern;
        double value;
        const char* text;
    } cases[] = {
        {"#######.##", 0.5, "      0.50"},
        {"#######.##", -1234.567, "  -1234.57"},
        {"###.##", 2.675, "  2.68"},
        {"#####", 2.5, "    3"},
        {"#####", -0.5, "   -1"},
        {"###.##", 999.995, "%1000.00"},
        {"###.##", -123.45, "%-123.45"},
        {"###.##", -0.004, "  0.00"},
        {"###.##", 0.005, "  0.01"},
        {"###.##", 1e-9, "  0.00"},
        {"#.##", -0.5, "-.50"},
        {"###,###.##", 1234.5, "  1,234.50"},
        {"#####,.##", 1234.5, " 1,234.50"},
        {"$##,###.##", 12.5, "$    12.50"},
        {"$$##,###.##", 1234.5, "  $1,234.50"},
        {"$$##,###.##", -12.5, "    -$12.50"},
        {"-######.##", 250, "-   250.00"},
        {"Over ##.##%, ", 5, "Over  5.00%, "},
        {"line #####.", 1200, "line  1200."},
    };
    for (const auto& [pattern, value, text] : cases) EXPECT_EQ(picture(pattern, value), text) << pattern;
}

TEST(NumberText, AHalfIsJudgedOnTheDigitsThatTheNumberIsGoodFor) {
    const struct {
        const char* pattern;
        double value;
        const char* text;
    } doubles[] = {
        {"###.##", 10.275, " 10.28"},
        {"#.##", 1.0049999999999999, "1.01"},
        {"#.##", 1.00499999999, "1.00"},
        {"############.##", 123456789012.345, "123456789012.35"},
    };
    for (const auto& [pattern, value, text] : doubles) EXPECT_EQ(picture(pattern, value), text) << value;
    EXPECT_EQ(picture("##.## ####.# #.### #######.##", 0.125f, 1234.45f, 2.0005f, 99999.995f),
              " 0.13 1234.5 2.001   99999.99");
}

TEST(NumberText, ASingleIsGoodForSevenDigits) {
    // The nearest float to 1.005 lies slightly below it. As a float it counts as 1.005 and rounds
    // up; widened to double, its extra digits show that it is below the half.
    EXPECT_EQ(picture("#.## #.##", 1.005f, static_cast<double>(1.005f)), "1.01 1.00");
    EXPECT_EQ(number_text(0.1f), " .1");
}

TEST(NumberText, TheShortestText) {
    const std::pair<double, const char*> cases[] = {{0, " 0"},       {12.5, " 12.5"},    {-0.05, "-.05"},
                                                    {1200, " 1200"}, {0.1 + 0.2, " .3"}, {9.3, " 9.3"}};
    for (const auto& [value, text] : cases) EXPECT_EQ(number_text(value), text);
}

TEST(NumberText, TheValueOfATypedText) {
    // Blanks are skipped even between digits, and reading stops at the first character that cannot
    // continue the number. Words such as INF, which strtod would accept, give 0.
    const std::pair<const char*, double> cases[] = {{"12AB", 12}, {"1-2", 1}, {"-.5", -0.5}, {"NEXT #", 0},
                                                    {" 1 2", 12}, {"+3.", 3}, {"+-3", 0},    {"1.2.3", 1.2},
                                                    {"", 0},      {"INF", 0}, {"NAN", 0}};
    for (const auto& [text, value] : cases) EXPECT_EQ(value_of(text), value) << text;
}

TEST(NumberText, WholeNumbers) {
    EXPECT_EQ(nearest_even(2.5), 2);
    EXPECT_EQ(nearest_even(3.5), 4);
    EXPECT_EQ(whole_part(-0.5), -1);
    EXPECT_EQ(whole_part(1e300), 1'000'000'000);
}

}  // namespace
}  // namespace torvanek
