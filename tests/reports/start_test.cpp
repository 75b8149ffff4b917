/*
 * Runs the report programs from their first screen up to the date questions and leaves them by Esc
 * or by answering a message. A script of expected screen texts and keys drives each run, and run
 * returns the code of the program that follows. The tests loop over tables of codes and programs,
 * so a rule that holds for several reports is stated once.
 */
#include "records/customers/sales_rep.h"
#include "reports/backlog/order_backlog.h"
#include "reports/booked/orders_booked.h"
#include "reports/outstanding/outstanding_orders.h"
#include "reports/reference/reference_sheets.h"
#include "reports/returns/returns_report.h"
#include "tests/reports/report_test.h"

namespace torvanek::reports {
namespace {

using Programs = std::map<std::string, Program>;
using StartOfAReport = ReportTest;

TEST_F(StartOfAReport, AnEmptyFileOrEscLeadsBackToTheMenuAndNeverToTheViewer) {
    const Programs programs = {{"OEOS", OEOS}, {"OEBG", OEBG}, {"OEBK", OEBK}, {"OERT", OERT}};
    // With output set to go to the screen, a return to MENU also shows that leaving early is not
    // taken for a finished report.
    shared.print_to_screen = true;
    for (const auto& [code, program] : programs)
        EXPECT_EQ(run(code, program, {{"Order entry file is empty.", " "}}), "MENU");
    // OERF gets as far as its own screen with no order on file, so it stands outside the table.
    EXPECT_EQ(run("OERF", OERF, {{"Reference Sheets", "{esc}"}}), "MENU");

    company.order("ACME", {});
    for (const auto& [code, program] : programs) {
        EXPECT_EQ(run(code, program, {{"bill to code to start", "\r{esc}"}}), "MENU");
        EXPECT_TRUE(shared.called_by(code));
        EXPECT_GT(shared.printer_type, 0);
    }
    EXPECT_TRUE(ports.jobs.empty());
}

TEST_F(StartOfAReport, TheSalesRepsMustBeNeitherNoneNorTooMany) {
    // Freeing record 2 takes the reps away for OEOS and OEBG, which then send the user to RCTR
    // rather than back to the menu.
    company.change(ARSALREP(station), 2, [](SalesRep& rep) { rep.salesrep_code = free_marker(3); });
    for (const auto& [code, program] : Programs{{"OEOS", OEOS}, {"OEBG", OEBG}})
        EXPECT_EQ(run(code, program, {{"Sales representatives are not set up.", " "}}), "RCTR");
    EXPECT_EQ(terminal.bells, 1);

    const ARSALREP arsalrep(station);
    for (int rep = 0; rep < 65; ++rep) company.add(arsalrep, {.salesrep_code = std::to_string(rep)});
    for (const auto& [code, program] : Programs{{"OEBK", OEBK}, {"OERF", OERF}})
        EXPECT_EQ(run(code, program, {{"Too many salesreps.", " "}}), "MENU");
    EXPECT_GT(shared.printer_type, 0);
}

TEST_F(StartOfAReport, TheEndDateIsOfferedAndAskedWhetherTheStartsEnterIsTypedAtOnceOrLater) {
    company.order("ACME", {});
    const struct {
        std::string code;
        Program program;
        /// The keys up to the start date.
        std::string before_the_start;
        /// The end date's prompt with the date that it offers.
        std::string end_offered;
    } screens[] = {
        {"OEOS", OEOS, enter(7) + "N", "Specify ending   date of orders booked? 97.04.01"},
        {"OEBK", OEBK, enter(9) + "OSN", "Specify ending date of orders booked? 97.04.01"},
        {"OEBG", OEBG, enter(6), "Specify ending required date? 96.03.15"},
        {"OERF", OERF, enter(4) + "2", "Please specify ending invoice date? 97.04.01"},
        {"OERT", OERT, enter(4), "Please specify ending credit note date? 97.04.01"},
    };
    // Four screens offer the start date just typed as the end date, 970401 shown as 97.04.01; OEBG
    // offers 96.03.15 though the same start is typed.
    for (const auto& [code, program, before_the_start, end_offered] : screens) {
        SCOPED_TRACE(code);
        // Here the Enter arrives in the same burst as the six digits.
        EXPECT_EQ(run(code, program,
                      {{"bill to code to start", before_the_start + "\t970401\r"}, {end_offered, "{esc}"}}),
                  "MENU");
        // A clerk who types the Enter once the screen has settled after the digits.
        EXPECT_EQ(run(code, program,
                      {{"bill to code to start", before_the_start + "\t970401"},
                       {"97.04.01", "\r"},
                       {end_offered, "{esc}"}}),
                  "MENU");
    }
}

}  // namespace
}  // namespace torvanek::reports
