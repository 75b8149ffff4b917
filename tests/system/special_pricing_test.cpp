/*
 * Plays keystrokes through the pricing menus to enter special prices, then checks where those
 * prices come out: in two printed reports and in what line entry offers. Both tests run the same
 * entry script first and append their own steps, so their expected figures follow from its keys.
 * The 50 raised by ten per cent must come out as 55.
 */
#include "tests/support/sample_station.h"

namespace torvanek {
namespace {

using testing::ContainsRegex;

/// Enters a quoted price of 50.00 for ANCHOR's bilge pumps, raises it by a tenth, and enters a price of 17.25
/// for five or more impeller kits.
struct SpecialPricesFromTheMenu : SampleTest {
    const std::string pricing_menu = "Special Pricing Menu";
    const Script entered = {{main_menu, "6"},
                            {pricing_menu, "1"},
                            {"Call by", "2ANCHOR" + enter(3)},
                            {"wild card", "???\rPUMP-BILGE\rPUMP-BILGE\r\r50" + enter(3) + "{esc}Y"},
                            {"Saved customer pricing table.", " {esc}"},
                            {pricing_menu, "2"},
                            {"Division:", "\t\rIMPELLER\r5\r17.25\r{esc}Y{esc}"},
                            {pricing_menu, "3"},
                            {"Adjust quoted customer prices", "ANCHOR" + enter(7) + "P10\r2Y"},
                            {"1 price was changed.", " "}};
    const Script leave_pricing = {{pricing_menu, "6"}};
};

TEST_F(SpecialPricesFromTheMenu, AreWhatTheReportsPrint) {
    // The order of these two steps decides which report is job 0 and which is job 1 below.
    work(entered + Script{{pricing_menu, "4" + enter(5) + "Y "}, {pricing_menu, "5" + enter(3) + "Y "}} +
         leave_pricing + Script{exit_from_menu});
    ASSERT_EQ(ports.jobs.size(), 2U);
    EXPECT_THAT(ports.jobs[0].bytes,
                ContainsRegex("PUMP-BILGE +ANCHOR +Anchor Point Marina +ALL +0 +55\\.00 "));
    // The quantity must stand on the row straight after the item's, and the price on the next.
    EXPECT_THAT(ports.jobs[1].bytes, ContainsRegex("IMPELLER [^\n]*\n +5\\.00\r\n +17\\.25\r\n"));
}

TEST_F(SpecialPricesFromTheMenu, AreWhatLineEntryOffers) {
    const auto offers = [&](const std::string& source, const std::string& price, const std::string& keys) {
        // The price is captured by copy because the check runs after this call has returned. The
        // asterisks pin the end of the number, so 55 does not match 55.00.
        return Step{source, keys, [=, this] { EXPECT_TRUE(shows(station.screen, price + "**")) << price; }};
    };
    // Five impeller kits are ordered, the smallest quantity that earns the 17.25.
    work(entered + leave_pricing +
         Script{{main_menu, "1"},
                {"Enter customer code", "ANCHOR\r"},
                {"Enter division", "{esc}Y"},
                {"Are you invoicing jobs", "NPUMP-BILGE\r\r1\r\r"},
                offers("Price from quoted customer.", "55", enter(2)),
                {"Use 'NON' for non stock item.", "IMPELLER\r\r5\r\r"},
                offers("Price from special inventory.", "17.25", enter(2)),
                {"Use 'NON' for non stock item.", "", [] { throw Leave{{"MENU"}}; }},
                exit_from_menu});
}

}  // namespace
}  // namespace torvanek
