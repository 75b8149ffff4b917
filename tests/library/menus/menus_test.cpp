/*
 * Plays scripts against the full-screen menu and the menu window, which share one menu description
 * and the same shared settings. The tests cover the layout, the keys that choose an action, the
 * commands beside the actions, and the changes of date, division and profit center made from
 * within a menu. Such a change returns to the menu, so the scripts need a further key to end it,
 * and the new settings are read afterwards from the shared block or the screen.
 */
#include "library/menus/menus.h"

#include "library/screen/screen_text.h"
#include "tests/support/test_station.h"

namespace torvanek {
namespace {

struct Menus : StationTest {
    MenuChoice full_screen(const Script& script) {
        return play(script, [&] { return SPMENU(station, menu); });
    }

    MenuChoice window(const Script& script) {
        return play(script, [&] { return SPMENWIN(station, menu); });
    }

    void add_division(std::string_view code, std::string_view name, std::string_view center, float rate) {
        // The reference is good until the next record is added, which may move the vector's
        // contents.
        DivisionRecord& record = shared.division_records.emplace_back();
        record.division = code;
        record.division_name = name;
        record.profit_center = center;
        record.tax1_rate = rate;
    }

    void add_divisions() {
        // Division 02 has two profit centers, entered in descending order, and 01 has just one.
        // The current settings match the record of 01.
        add_division("02", "West", "20", 6);
        add_division("01", "Eastern Provinces", "10", 8);
        add_division("02", "West", "15", 6);
        shared.current_division = "01";
        shared.current_division_name = "Eastern Provinces";
        shared.current_profit_center = "10";
    }

    Menu menu = {"Duty Menu", {"Create", "Correct", "Print a listing", "Return"}};
};

TEST_F(Menus, TheFullScreenMenuIsCentredAndClearsTheLastRowToo) {
    station.screen.print({25, 1}, "F2 Look up, F3 and F4 Back and next");
    menu.last_row = "F9 Printer";
    // The command line and the cursor are checked before Enter is handled. After the menu ends,
    // the same row offers the master menu in place of initialization.
    full_screen({{"", "{down}\r", [&] {
                      EXPECT_EQ(text_at({24, 28}, 26), "(I)nitialization.  (D)ate.");
                      EXPECT_EQ(station.screen.cursor(), (Position{18, 55}));
                  }}});
    EXPECT_EQ(text_at({2, 3}, 12), "Test Company");
    EXPECT_EQ(text_at({2, 64}, 14), "March 15, 1996");
    // Nine characters centred in 80 columns leave 35 blanks on the left and 36 on the right.
    EXPECT_EQ(text_at({4, 36}, 9), "Duty Menu");
    EXPECT_EQ(text_at({11, 23}, 17), "Would you like to");
    EXPECT_EQ(text_at({15, 30}, 21), " 3.  Print a listing?");
    EXPECT_EQ(station.screen.cell({14, 30}).attribute, attribute_of(window_colors(shared)));
    // The prompt takes 32 columns from 23 on, so the number and the cursor stand in column 55.
    EXPECT_EQ(text_at({18, 23}, 33), "Enter number of desired action: 2");
    EXPECT_EQ(trim(row(24)), "(M)aster menu.  (D)ate.");
    EXPECT_EQ(row(25), "F9 Printer");
}

TEST_F(Menus, KeysChooseAnAction) {
    // Twelve actions are given, but Up from the first one reaches 11, the last that can be chosen.
    // The keys run from 1 to 9, then 0 for 10 and a for 11. PgDn chooses the highlighted action as
    // Enter does.
    menu.actions.resize(12, "More");
    const std::pair<std::string, int> cases[] = {{"3", 3},
                                                 {"0", 10},
                                                 {"a", 11},
                                                 {"\r", 1},
                                                 {"{up}\r", 11},
                                                 {"{end}{down}\r", 1},
                                                 {"{down}{pgdn}", 2},
                                                 {"{up}{home}\r", 1},
                                                 {"{esc}", 0}};
    for (const auto& [keys, action] : cases) EXPECT_EQ(full_screen({{"", keys}}).action, action) << keys;
    EXPECT_EQ(terminal.bells, 0);
}

TEST_F(Menus, OnlyTheCommandsOfferedAreTaken) {
    desk.write("TORCPROG.RND", "");
    // Five keys ring: c with an empty program file, p without divisions, m, 5 with four actions,
    // and PgUp. The i then ends the menu.
    EXPECT_EQ(full_screen({{"", "cpm5{pgup}{f12}i"}}).command, MenuCommand::initialization);
    EXPECT_EQ(terminal.bells, 5);
    EXPECT_EQ(shell.ran.size(), 1u);

    desk.write("TORCPROG.RND", "x");
    EXPECT_EQ(full_screen({{"(D)ate.  (C)ustom programs.", "c"}}).command, MenuCommand::custom_programs);
    // The window offers the master menu and not initialization, the reverse of the full screen,
    // and there PgUp counts as an escape.
    EXPECT_EQ(window({{"", "icm"}}).command, MenuCommand::master_menu);
    EXPECT_EQ(window({{"", "{pgup}"}}).command, MenuCommand::escape);
}

TEST_F(Menus, ANewAccountingDateBringsItsPeriod) {
    // PgDn in the calendar goes from March 15 to the first day of April, not to April 15.
    full_screen({{"", "d"}, {"What is the accounting date?", "{pgdn}\r"}, {"(I)nitialization.", "{esc}"}});
    EXPECT_EQ(shared.accounting_date, "960401");
    EXPECT_EQ(shared.current_period, 4);
    EXPECT_EQ(text_at({2, 58}, 20), "       April 1, 1996");

    window({{"", "d{right}\r"}, {"April 2, 1996", "{esc}"}});
    // With the heading gone, the window still changes the date but must not draw it in row 2
    // again.
    clear_screen(station);
    window({{"", "d{right}\r{esc}"}});
    EXPECT_EQ(shared.accounting_date, "960403");
    EXPECT_EQ(row(2), "");
}

TEST_F(Menus, ANewDivisionBringsItsNameRatesAndProfitCentre) {
    add_divisions();
    // The question for the profit center opens on 15, the lowest of division 02, though 20 was
    // entered first. F4 then moves on to 20.
    full_screen({{"(P)rofit centre and division.", "p"},
                 {"Which division are you working on now? 01", "\t0?\r{down}\t02\r"},
                 {"Which profit center are you working on now? 15", "{f4}\r{esc}"}});
    EXPECT_EQ(shared.current_division, "02");
    EXPECT_EQ(shared.current_profit_center, "20");
    EXPECT_EQ(shared.division_tax1_rate, 6);
    EXPECT_EQ(text_at({22, 58}, 20), "                West");

    // Division 01 has a single profit center, so it is taken without a question.
    window({{"", "p{f3}\r"}, {"Eastern Provinces", "{esc}"}});
    EXPECT_EQ(shared.current_profit_center, "10");
}

TEST_F(Menus, EscapeKeepsTheDivisionOrTheProfitCentre) {
    add_divisions();
    // Escape drops the division that F4 had brought up, and the 1 ends the menu.
    full_screen({{"", "p{f4}{esc}1"}});
    EXPECT_EQ(shared.current_division, "01");
    // Here the division has been accepted before Escape, so 02 stays while the profit center
    // remains 10.
    full_screen({{"", "p{f4}\r"}, {"Which profit center", "{esc}1"}});
    EXPECT_EQ(shared.current_division, "02");
    EXPECT_EQ(shared.current_profit_center, "10");
}

TEST_F(Menus, TheWindowOpensOnTheGivenActionAndClearsProgressLines) {
    station.screen.print({1, 1}, "Please wait ...");
    station.screen.print({23, 1}, "Totals");
    menu.highlighted = 3;
    EXPECT_EQ(window({{"(M)aster menu.  (D)ate.", "\r"}}).action, 3);
    // The waiting message in row 1 is removed, but other text outside the window, such as the
    // totals in row 23, is kept.
    EXPECT_EQ(row(1), "");
    EXPECT_EQ(row(23), "Totals");
    EXPECT_EQ(text_at({7, 39}, 1), std::string{shared.box_top_left});
    EXPECT_EQ(text_at({13, 45}, 12), " 1.  Create?");
    EXPECT_EQ(text_at({18, 42}, 35), "Enter number of desired action: 3 \xBA");
}

}  // namespace
}  // namespace torvanek
