/*
 * Enters orders for customers that are not on file yet and follows what is kept of them. A new
 * customer is always saved if it pays for itself, and on request if another pays; otherwise its
 * address goes on an order of the payer. The later tests add customers at another station while a
 * question is open, as code and room have to be checked again after they were first looked up.
 */
#include "records/customers/customer_files.h"
#include "tests/order_header/header_test.h"

namespace torvanek::order_header {
namespace {

struct NewCustomer : HeaderTest {
    /// Up to the bill-to code, which is answered with `payer`.
    Script begin(const std::string& code, const std::string& payer) const {
        // Two Enters pass the division and the date and reach the new name. Tab empties the
        // offered bill-to code, so an empty `payer` means that the customer pays for itself.
        return customer(code) + Script{{"Customer not on file, add it", "Y"},
                                       {"Enter division", enter(2) + "New Name\r1 Quay" + enter(4)},
                                       {"Clear entry and <enter> if '" + code, "\t" + payer + "\r"}};
    }

    // Writes to the files directly, so it can run while a script is waiting at a question, as
    // another station would.
    void add_to_overflow(const std::string& code) {
        const CustomerFiles files(station);
        std::ignore = company.updating({files.arover, files.arcusts}, [&] {
            return add_customer(files, {.customer_code = code, .bill_to_code = code});
        });
    }

    const Script no_details = {{"Person to Contact", "{esc}"}, {"Are the entries correct", "Y"}};
};

TEST_F(NewCustomer, OneThatPaysForItselfIsSavedWithItsDetails) {
    shared.country_code = "B";
    // {up} goes back to the credit limit, and Enter there keeps it. The 4 typed next does not
    // stick: the same question then takes the 3.
    EXPECT_EQ(work(begin("NEWCO", "") + confirm() +
                   Script{{"Phone Number", "555-1212\r555-0000\rw1\rPat\r"},
                          {"Use <f3> and <f4> to scroll.", "\r"},
                          {"Enter '0' if no limit.", "2500.5\r"},
                          {"1) No statement.", "{up}"},
                          {"2500.5*", "\r4"},
                          {"1) No statement.", "3{down}Good\r"},
                          {"Are the entries correct", "Y"}}),
              "OELN");

    const Customer added = company.customer("NEWCO");
    EXPECT_EQ(added.bill_to_code, "NEWCO");
    EXPECT_EQ(added.address_line1, "1 Quay");
    // Phone numbers are right-aligned in 14 places.
    EXPECT_EQ(added.phone_number.view(), "      555-1212");
    EXPECT_EQ(added.territory_code, "W1");
    EXPECT_EQ(added.customer_type, 1);
    EXPECT_EQ(added.credit_limit, 2500.5);
    EXPECT_EQ(added.statement_option, "3");
    EXPECT_EQ(added.comment, "Good");
    EXPECT_EQ(added.currency, "B");
    EXPECT_EQ(added.salesrep_code, "JS");
    EXPECT_EQ(added.tax1_code, "E");
    EXPECT_EQ(added.first_order, shared.order_record);
    EXPECT_EQ(saved().bill_to_name, "New Name");
    EXPECT_EQ(shared.customer_record, company.customer_record("NEWCO"));
    EXPECT_EQ(shared.billto_record, shared.customer_record);
    expect_sound_books(company);
}

TEST_F(NewCustomer, OneThatAnotherPaysForTakesThatOnesTerms) {
    shared.run_mode = "CN";
    // ACME is typed over the accepted BAKER but left with Esc, so BAKER remains the payer.
    work(begin("BRANCH", "BAKER") + Script{{"Baker Brothers", "{up}"}, {"Clear entry and", "\tACME"}} +
         confirm() + Script{{"Wish to save 'BRANCH' as permanant customer", "Y"}} + no_details);
    EXPECT_EQ(company.customer("BRANCH").bill_to_code, "BAKER");
    EXPECT_EQ(company.customer("BRANCH").terms_number, 2);
    EXPECT_EQ(saved().status, DocumentStatus::credit_note);
    EXPECT_EQ(shared.customer_record, company.customer_record("BRANCH"));
    EXPECT_EQ(shared.billto_record, company.customer_record("BAKER"));
    expect_sound_books(company);
}

TEST_F(NewCustomer, OneThatIsNotKeptLeavesItsAddressOnTheBillTosOrder) {
    work(begin("ONCE", "BAKER") + confirm() + Script{{"as permanant customer", "N"}});
    EXPECT_EQ(saved().customer_code, "BAKER");
    EXPECT_EQ(saved().ship_to_name, "New Name");
    // The mark keeps the typed address on the order; without it a later update would replace it
    // with BAKER's own.
    EXPECT_TRUE(saved().has_new_ship_to());
    EXPECT_EQ(AROVER(station).count(), 0);
    expect_sound_books(company);
}

TEST_F(NewCustomer, ACodeOnFileIsNeverOfferedAsNew) {
    // ACME is found from the first question. The empty code leads to the second one, where BAKER,
    // being on file, rings the one bell and FRESH is taken.
    work(Script{{"Enter customer code:", "ACME{down}"}, {"Acme Hardware", "\r"}} + abandon + customer("") +
         Script{{"Enter new ship to code:", "BAKER\r"}, {"Enter new ship to code:", "FRESH\r"}} + confirm() +
         no_details);
    EXPECT_EQ(terminal.bells, 1);
    EXPECT_EQ(saved().customer_code, "FRESH");
}

TEST_F(NewCustomer, OneAddedAtAnotherStationWhileTheCodeWasAskedIsFound) {
    // Runs after the program has started, so a list of customers read at the start would miss
    // NEWB.
    const auto added_meanwhile = [&] { add_to_overflow("NEWB"); };
    // The customer's own header comes up, with no offer to add it.
    work(Script{{"Enter customer code:", "NEWB\r", added_meanwhile},
                {"Ship To  [NEWB  ]", "{esc}"},
                {"Are the entries correct", "N"},
                {"Want to work on the same customer", "N"}} +
         leave);
}

TEST_F(NewCustomer, TheCodeAndTheRoomAreCheckedAgainWhenItIsSaved) {
    std::map<std::string, std::string> before;
    const auto meanwhile = [&](const std::string& code) {
        // `code` is captured by value because the returned function outlives this call. The
        // snapshot is taken right after the other station's addition, so any later write by the
        // refused save shows as a difference.
        return [&, code] {
            add_to_overflow(code);
            before = company.snapshot();
        };
    };
    work(begin("TWIN", "") + confirm(meanwhile("TWIN")) + no_details +
         Script{{"Customer code already on file. Nothing was saved.", " "}} + leave);
    EXPECT_EQ(company.snapshot(), before);

    // TWIN and these 198 make 199, which still lets LATE be entered. LAST then becomes the 200th
    // while LATE waits, so the save is refused, and so is the next attempt to enter LATE.
    for (int count = 1; count < 199; ++count) add_to_overflow("C" + std::to_string(count));
    const Script full = {{"Add customer through a/r right now.", " "}};
    work(begin("LATE", "") + confirm(meanwhile("LAST")) + no_details +
         Script{{"Too many new customers. Nothing was saved.", " "}} + full + customer("LATE") + full +
         leave);
    EXPECT_EQ(company.snapshot(), before);
}

}  // namespace
}  // namespace torvanek::order_header
