#pragma once

#include "order_lines/line_entry.h"
#include "tests/support/company_test.h"

namespace torvanek::order_lines {

/// A fixture: a clerk in line entry, on an order of ACME that has no lines yet.
struct LineEntryTest : CompanyTest {
    /// Hands `order` over and returns the next program.
    std::string enter_lines(const Script& script) {
        company.hand_over(order);
        return run("OELN", OELN, script);
    }

    /// A stock line with all that is offered accepted.
    static Script line(const std::string& item, const std::string& quantity) {
        return {{"Use 'NON' for non stock item.", item + enter(2) + quantity + enter(4)}};
    }

    /// Leaves the grid, passes the discount and the charges by, and takes an option.
    static Script finish(const std::string& option, const std::function<void()>& meanwhile = {}) {
        return {{"", "{esc}"},
                {"Are the entries correct", "Y"},
                {"Overall discount %:", "{esc}"},
                {"Do you wish to", option, meanwhile}};
    }

    /// Checks a row of the screen, and goes on without a key.
    Script row_reads(int number, const std::string& text) {
        return {{"", "", [=, this] { EXPECT_THAT(row(number), testing::HasSubstr(text)); }}};
    }

    const Script save = finish("2");
    const Script changed_elsewhere = {{"Order was changed at another station.", " "}};
    RecordNumber order = company.order("ACME", {});
};

}  // namespace torvanek::order_lines
