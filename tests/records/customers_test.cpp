/*
 * Checks how customers are added and found, and how the lists of sales reps and terms are read.
 * The fixture starts with one customer, HEAD, in the main index; those added later go to the
 * overflow index and join the chain of their bill-to. Writes run inside the fixture's update, and
 * the lookups read through it.
 */
#include "platform/files/update.h"
#include "records/customers/customer_files.h"
#include "records/customers/sales_rep.h"
#include "records/customers/terms.h"
#include "tests/records/at_record.h"
#include "tests/support/test_station.h"

namespace torvanek {
namespace {

using Outcome = AddedCustomer::Outcome;

struct Customers : EmptyBooksTest {
    Customers() {
        // The order number is there to show that adding customers leaves the rest of the control
        // record alone.
        files.arcusts.write_header({.second_count = 1, .next_order_number = 500});
        files.arindex.append(
            {"HEAD  ", files.arcusts.append({.customer_code = "HEAD", .bill_to_code = "HEAD"})});
    }

    AddedCustomer add(const std::string& code, const std::string& bill_to) {
        return add_customer(files, {.customer_code = code, .bill_to_code = bill_to});
    }

    const CustomerFiles files{station};
    const ARSALREP arsalrep{station};
    const ARTERM arterm{station};
    // Has to come after the files, since members are built in the order of their declaration.
    Update update{station.files, {files.arindex, files.arover, files.arcusts, arsalrep, arterm}};
};

TEST_F(Customers, ANewOneIsFoundAndJoinsTheEndOfItsBillTosChain) {
    EXPECT_EQ(add("WEST", "HEAD").record, 3);
    EXPECT_EQ(add("OWN", "OWN").record, 4);
    EXPECT_EQ(add("EAST", "HEAD").record, 5);
    update.commit();

    EXPECT_EQ(find_customer(files, "HEAD").value().record, 2);
    EXPECT_EQ(find_customer(files, "EAST").value().record, 5);
    // The start of a code is not a match.
    EXPECT_FALSE(find_customer(files, "EAS"));
    EXPECT_EQ(SPILNEAR(customer_index(files).overflow, "OWN   ").record, 4);
    EXPECT_THAT(customers_billed_to(files.arcusts, 2), testing::ElementsAre(at(2), at(3), at(5)));
    EXPECT_THAT(customers_billed_to(files.arcusts, 4), testing::ElementsAre(at(4)));
    EXPECT_EQ(files.arcusts.header().second_count, 4);
    EXPECT_EQ(files.arcusts.header().next_order_number, 500);
}

TEST_F(Customers, NoCodeIsAddedTwiceAndTheOverflowEndsAt200) {
    // These fill the overflow exactly. A code already on file is still reported as such, whether
    // it is in the main index or the overflow, and only a new one meets the full index.
    for (int code = 1; code <= 200; ++code) {
        ASSERT_EQ(add(std::to_string(code), "HEAD").outcome, Outcome::added);
    }
    EXPECT_EQ(add("HEAD", "HEAD").outcome, Outcome::code_on_file);
    EXPECT_EQ(add("17", "HEAD").outcome, Outcome::code_on_file);
    EXPECT_EQ(add("201", "HEAD").outcome, Outcome::overflow_full);
    // HEAD and the 200 added; refused customers leave no record behind.
    EXPECT_EQ(files.arcusts.count(), 201);
}

TEST_F(Customers, EachSalesRepIsListedOnce) {
    // The code field keeps three characters, so two rows become ZED and one becomes the free mark,
    // which is skipped. The first row of a rep supplies the name.
    for (const char* rep : {"ZED first", "*@* gone", "ANN only", "ZED second"}) {
        arsalrep.append({.salesrep_code = rep, .salesrep_name = rep});
    }
    const auto reps = sales_reps(arsalrep);
    ASSERT_EQ(reps.size(), 2U);
    EXPECT_EQ(reps[0].salesrep_name, "ANN only");
    EXPECT_EQ(reps[1].salesrep_name, "ZED first");
    EXPECT_EQ(commission_rows(arsalrep, "ZED").size(), 2U);
}

TEST_F(Customers, TermsAreNumberedFromOne) {
    arterm.append({.description = "Net 30"});
    EXPECT_EQ(find_terms(arterm, 1).value().description, "Net 30");
    EXPECT_FALSE(find_terms(arterm, 0));
    EXPECT_FALSE(find_terms(arterm, 2));
}

}  // namespace
}  // namespace torvanek
