/*
 * Posts sales to period files, prints the reference sheets for sales rep group 2 from March 1,
 * 1996 and checks the job, then tests how a group is read from a rep code. The period given to
 * post decides which file holds a sale, whatever its date. The files must be filled before sheets
 * is called, since it returns the finished job.
 */
#include "reports/reference/reference_sheets.h"

#include "records/customers/sales_rep.h"
#include "reports/reference/sheet_selection.h"
#include "tests/reports/report_test.h"

namespace torvanek::reports {
namespace {

using testing::HasSubstr;
using testing::Not;

struct ReferenceSheets : ReportTest {
    static ProfitRecord sale(const char* bill_to, const char* date, double total, const char* rep = "2AB") {
        return {.bill_to_code = bill_to,
                .document_number = "5001",
                .customer_name = "As invoiced",
                .document_date = date,
                .salesrep_code = rep,
                .document_total = total};
    }

    void post(int period, const ProfitRecord& invoice) { company.add(ARPROF(station, period), invoice); }

    // After four default answers come the group and the two dates. The default rep of sale, 2AB,
    // falls in group 2, so its sales are selected.
    std::string sheets(const std::string& last_date, const Script& then = {}) {
        return print("OERF", OERF, enter(4) + "2\t960301\r\t" + last_date, then);
    }
};

TEST_F(ReferenceSheets, GiveEachCustomerItsAddressAndItsMonths) {
    company.add(ARSALREP(station), {.salesrep_code = "2AB", .salesrep_name = "Alexandra Brown"});
    post(3, sale("BOGUS", "960302", 7));
    post(3, sale("ACME", "960305", 100));
    post(3, sale("ACME", "960320", 20.5));
    post(4, sale("ACME", "960401", 30));
    // The negative sale, the 0.004, the one of rep 3CD and the one dated after April 15 are all
    // left out, so ACME keeps 100 + 20.50 = 120.50 for March and 30.00 for April.
    post(3, sale("ACME", "960321", -15));
    post(3, sale("ACME", "960321", 0.004));
    post(3, sale("ACME", "960321", 9, "3CD"));
    post(4, sale("ACME", "960430", 9));

    const Rows heading = {{centred("Reference Sheets")},
                          {centred("March 1, 1996 To April 15, 1996")},
                          {centred("(Sorted by salesreps)")},
                          ""};
    // BOGUS prints with the name from its sale and without address or phone. The 4 invoices are
    // 100.00, 20.50, 30.00 and 7.00, or 157.50.
    const Rows body = {{{1, "2     Alexandra Br"}, {35, "ACME     Acme Hardware"}, {81, "519-555-0101"}},
                       {{44, "12 Mill Street"}},
                       {{44, "Guelph, Ontario"}},
                       {{98, "March      $    120.50   __________"}},
                       {{98, "April      $     30.00   __________"}},
                       "",
                       {{35, "BOGUS    As invoiced"}, {81, ""}},
                       {{98, "March      $      7.00   __________"}},
                       "",
                       {{109, "----------"}},
                       {{44, "Total for all     4 invoices:"}, {109, "$    157.50"}},
                       {{109, "=========="}}};
    EXPECT_EQ(sheets("960415"),
              page(heading +
                   column_headings("Srp   S r p                       Bill to  N a m e   a n d        "
                                   "              Phone            Invoice          Total   Additional",
                                   "      N a m e                     Code     A d d r e s s          "
                                   "              Number           Month           Amount   Comment") +
                   body));
    EXPECT_THAT(sheets("960415", halt), Not(HasSubstr("Total for")));
}

TEST_F(ReferenceSheets, APeriodThatSpansTwoMonthsIsTotalledWhole) {
    // Index 2 is period 3, which now ends on April 5. Its sales print as one April amount, 1 + 20
    // + 300 = 321.00, though one is from March. No sales rep is added here, hence Not on file.
    shared.fiscal_years[0].period_end_dates[2] = "960405";
    post(3, sale("ACME", "960402", 1));
    post(3, sale("ACME", "960330", 20));
    post(3, sale("ACME", "960403", 300));
    EXPECT_THAT(sheets("960405"),
                testing::AllOf(HasSubstr("April      $    321.00"), HasSubstr("Not on file")));
}

TEST_F(ReferenceSheets, SeveralRunsCountEveryInvoiceOnceEvenUpToADateBeyondTheLastPeriod) {
    const ARPROF march(station, 3);
    company.updating({march}, [&] {
        // One sale in five goes to BAKER, so 500 there and 2000 for ACME; a record lost or read
        // twice would change these amounts.
        for (int count = 0; count < 2500; ++count)
            march.append(sale(count % 5 == 0 ? "BAKER" : "ACME", "960310", 1));
    });
    const std::string job = sheets("991231");
    EXPECT_EQ(lines_with(job, "March      $").size(), 2U);
    EXPECT_THAT(job, testing::ContainsRegex("2000\\.00.* 500\\.00.* 2500 invoices: +\\$   2500\\.00"));
    // The periods that have no file yet are read as empty, and none is made for them.
    for (int period = 1; period <= last_period; ++period)
        EXPECT_EQ(folder.has("ARPROF" + two_digits(period) + ".RND"), period == 3) << period;
}

TEST(SalesRepGroup, ComesFromTheBeginningOfTheCode) {
    // HO or 01 gives group 1, but a 1 in first place gives none. A leading 0 is passed over in
    // 02X, while 002 and 0HO have no group, shown as '-'.
    const std::pair<const char*, char> cases[] = {{"HO2", '1'}, {"015", '1'}, {"2AB", '2'},
                                                  {"02X", '2'}, {"9  ", '9'}, {"1AB", '-'},
                                                  {"002", '-'}, {"JS ", '-'}, {"0HO", '-'}};
    for (const auto& [code, group] : cases) EXPECT_EQ(sales_rep_group(code).value_or('-'), group) << code;
}

}  // namespace
}  // namespace torvanek::reports
