/*
 * Types whole sessions of order entry, credit notes and posting at the screens of the sample
 * company, then compares the ledger, receivables, stock and printed invoice with expected figures.
 * The fixture's small scripts are joined with + in the order in which the screens ask: a menu
 * choice, the entered document, its discount and options, a way of posting, and the way out.
 * work() plays the joined script, and the checks after it read the station's files. Checks inside
 * a script run when their step is reached.
 */
#include "library/common/rounding.h"
#include "platform/files/update.h"
#include "records/customers/customer_files.h"
#include "records/items/item_files.h"
#include "records/items/serials.h"
#include "records/ledger/ledger_entry.h"
#include "records/statistics/profit_record.h"
#include "tests/support/audit.h"
#include "tests/support/sample_station.h"

namespace torvanek {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Accounts and amounts, a debit being positive.
using Entries = std::vector<std::pair<std::string, double>>;

/// A clerk takes documents of the sample company through header entry and line entry to the books.
struct PostingFromTheMenu : SampleTest {
    /// As far as the overall discount.
    static Script entered(const std::string& customer, const Script& lines) {
        return Script{{"Enter customer code", customer + "\r"},
                      {"Enter division", "{esc}Y"},
                      {"Are you invoicing jobs", "N"}} +
               lines + Script{{"", "{esc}"}, {"Are the entries correct", "Y"}};
    }

    /// `figures` are the keys from the quantity ordered on.
    static Script line(const std::string& item, const std::string& figures) {
        return {{"Use 'NON' for non stock item.", item + enter(2) + figures}};
    }

    /// The keys for a price in place of the one offered, and no discount.
    static std::string priced(const std::string& price) { return "\t" + price + "\r\t\r"; }

    /// Passes the overall discount and the charges by.
    static Script option(const std::string& key) {
        // For an order, 2 saves it, 5 goes on to posted_singly() and 6 to in_one_step. For a
        // credit note, 1 saves it and 2 goes on to posted_singly(). The script that follows has to
        // suit the key, since the next prompt depends on it.
        return {{"Overall discount %:", "{esc}"}, {"Do you wish to", key}};
    }

    // Takes up an order that is already on file: F4 and Enter after the customer code pick it, and
    // `key` chooses how it is invoiced, 2 for posted_singly() and 3 for in_one_step.
    static Script reopened(const std::string& customer, const std::string& key) {
        return {{"Enter customer code", customer + "\r{f4}\r"}, {"Process invoice", key}};
    }

    // `header_keys` must run through the whole posting header, from the bank account up to the
    // question whether it is correct. No charge is added: Escape leaves that grid and Y accepts
    // it.
    static Script posted_singly(const std::string& header_keys) {
        return {{"Bank account", header_keys}, {"Correct", "Y"}, {"Acct #", "{esc}Y"}, {"Wish to post", "Y"}};
    }

    /// Of the posting with that number.
    Entries entries(int number) {
        Entries found;
        // Only this period's ledger is read, so a posting that went to another period would give
        // an empty list here.
        const GLBKET glbket(station, period);
        // The amounts are rounded to 4 places because the tests compare them for equality. The
        // pairs keep the order of the file, so an expected list fixes the sequence of the entries
        // too.
        for (const auto& [record, entry] : glbket.all()) {
            if (entry.entry_number == static_cast<float>(number))
                found.emplace_back(entry.account_key.account_number.trimmed(), FNROUND(entry.amount, 4));
        }
        return found;
    }

    // Looks the item up afresh at each call, so a test sees what posting has stored. The code must
    // exist, as the result of the search is used untested.
    Item item(const std::string& code) { return find_item_anywhere(ItemFiles(station), code).value().fields; }

    double balance(const std::string& code) {
        return find_customer(CustomerFiles(station), code).value().fields.balance;
    }

    /// The motors' numbers that have been invoiced or credited, each with its document.
    std::vector<std::string> posted_motors() {
        std::vector<std::string> found;
        for (const auto& [record, serial] : live_serials(INSERIAL(station), item("OUTBOARD-10"))) {
            // A sale is recorded with a negative quantity, -1 for one motor, so the test is for
            // anything but zero. A record that names an invoice but has no invoiced quantity is
            // left out.
            if (!serial.invoice_number.blank() && serial.invoiced_qty != 0)
                found.push_back(serial.serial_number.trimmed() + " " + serial.invoice_number.trimmed());
        }
        return found;
    }

    static constexpr int period = 3;
    const Script orders = {{main_menu, "1"}};
    const Script credit_notes = {{main_menu, "2"}};
    const Script back_to_menu = {{"Enter customer code", "{esc}"}};
    const Script not_printed = {{"Print this", "NN"}};
    const Script printed = {{"Will print", "Y"}, {"Ready ", " "}};
    // Members are initialised in the order of their declaration, so this has to stand after
    // `printed`, just as `done` has to stand after `back_to_menu` and `audited`.
    const Script in_one_step = Script{{"first invoice number?", "\rY"}} + printed;
    // The audit runs when the script gets here, not when the script is built, so it can also stand
    // between two postings.
    const Script audited = {{"", "", [this] { EXPECT_THAT(audit(station), IsEmpty()); }}};
    const Script done = back_to_menu + audited + Script{exit_from_menu};
};

TEST_F(PostingFromTheMenu, AnOrderWithADepositIsPaidAndPrintedAndItsBackOrderFollows) {
    // Two motors are ordered by number and one is shipped. Rope is sold by 50 metres, so 2 are 100
    // metres; screws are priced by the hundred, so 250 come to 2.5 x 14.00 = 35.00.
    const Script lines = line("OUTBOARD-10", "1\r1" + enter(4) + "\r\t" + enter(4) + enter(2)) +
                         line("ROPE-12", "2" + enter(5)) + line("SCREW-8", "250" + enter(4));
    // The freight is a charge of 40 to account 4100. In "1500" the 1 chooses the bank and 500 is
    // the deposit. The deposit is a posting of its own, so the invoice is posting 2.
    const Script freight_and_deposit = {{"Overall discount %:", enter(2) + "4100\r40" + enter(3) + "{esc}Y"},
                                        {"Take deposit", "1"},
                                        {"cheque number?", "77\r"},
                                        {"Select Bank Number", "1500\r\rY"}};
    // The motor left over has become order 1002, which is opened again and given a quantity
    // shipped of 1 before it is invoiced.
    const Script second_motor_ships = {{"Enter customer code", "ANCHOR\r{f4}\r"},
                                       {"Back ordered from inv# 5001", " "},
                                       {"Update order", "1"},
                                       {"Enter division", "{esc}Y"},
                                       {"Wish to update the body", "Y"},
                                       {"Are you invoicing jobs", "N"},
                                       {"Back order inv# 5001", "{up}" + enter(2)},
                                       {"Enter quantity ordered.", enter(5)},
                                       {"Enter quantity shipped.", "\r\t1" + enter(4) + enter(2) + "{esc}Y"}};
    // The fifth field of the posting header is the discount percent. The first invoice gets 10
    // there; for the second, Tab clears the field, so that it comes to 1895.00 plus 15% of taxes,
    // 2179.25.
    work(orders + entered("ANCHOR", lines) + freight_and_deposit + reopened("ANCHOR", "2") +
         posted_singly(enter(4) + "10" + enter(3) + "Y88" + enter(2)) +
         Script{{"Print this invoice now", "Y"}, {"Back ordered to '  1002'.", " "}} + printed + audited +
         second_motor_ships + option("5") + posted_singly(enter(4) + "\t" + enter(6)) + not_printed + done);

    // One of two motors at 1895.00, 100 metres at 1.80 and 250 screws at 14.00 a hundred, less 10%, come to
    // 1899.00. With freight of 40.00 and taxes of 8% and 7% that is 2229.85, of which 500.00 was deposited.
    EXPECT_EQ(entries(2), (Entries{{"4100", -40},
                                   {"1010", 1729.85},
                                   {"1200", 500},
                                   {"2200", -155.12},
                                   {"2210", -135.73},
                                   {"1300", -1352.5},
                                   {"4000", -193.5},
                                   {"5000", 112.5},
                                   {"4010", -1705.5},
                                   {"5010", 1240}}));
    // At that discount the rep has 2% of the motor and 4% of the rest.
    EXPECT_NEAR(ARPROF(station, period).read(2).commission_amount, 34.11 + 7.74, 1e-9);
    // Stock is counted in metres, so the 2 sold take 100 off the layer.
    EXPECT_EQ(item("ROPE-12").layer_a_qty, 4900);
    EXPECT_EQ(item("OUTBOARD-10").layer_a_qty, 1);
    // The first invoice leaves nothing owing, with 500.00 paid beforehand and 1729.85 at posting.
    // This is the second invoice alone.
    EXPECT_EQ(balance("ANCHOR"), 2179.25);
    EXPECT_THAT(posted_motors(), ElementsAre("K99-60411 5001", "K99-60412 5002"));
}

TEST_F(PostingFromTheMenu, AnAmountOffIsTheSameInTheFooterOnTheInvoiceAndInTheReceivable) {
    const Step refused = {"Discount amount must be 0 to the subtotal, 50.00.", " "};
    // Enter passes the percent by. Then -50 is below the range and 4100 above it; after each
    // refusal the amount is asked for again, not the percent.
    const Script discount = {{"Overall discount %:", "\r-50\r"},      refused,
                             {"Overall discount amount:", "4100\r"},  refused,
                             {"Overall discount amount:", "12.50\r"}, {"Acct #", "{esc}Y"}};
    // 50.00 of cleats less 12.50, a quarter: 37.50, with 2.625 and 3.00 of taxes.
    const auto footer = [&] { EXPECT_THAT(row(20), testing::EndsWith("Total                 43.13")); };
    work(orders + entered("ANCHOR", line("CLEAT-6", "4" + enter(4))) + discount +
         Script{{"Do you wish to", "6", footer}} + in_one_step + done);

    // The tax of 2.625 prints as 2.63, and 37.50 + 2.63 + 3.00 gives the same 43.13 as rounding
    // the exact total, 43.125.
    const std::string invoice = ports.printed();
    EXPECT_THAT(invoice, testing::ContainsRegex("Less discount \\$ +12\\.50 +12\\.50\r\n"));
    EXPECT_THAT(invoice, testing::ContainsRegex("Discount Subtotal +37\\.50\r\n"));
    EXPECT_THAT(invoice, testing::ContainsRegex("GST #\\w+ +2\\.63\r\n"));
    EXPECT_THAT(invoice, testing::ContainsRegex("Provincial Sales Tax +3\\.00\r\n"));
    EXPECT_THAT(invoice, testing::ContainsRegex("\r\n +43\\.13\r\n"));
    // Stops the test unless there is just one receivable, because the next line reads it by its
    // record number.
    ASSERT_EQ(ARBKET(station).count(), 1);
    EXPECT_EQ(ARBKET(station).read(2).amount, 43.13);
    EXPECT_EQ(balance("ANCHOR"), 43.13);
}

TEST_F(PostingFromTheMenu, AForeignOrderAndACashSaleAreInvoicedInOneStep) {
    // SENECA's order is saved and reopened, while the cash sale goes straight from its options to
    // the invoice. No menu step lies between them, as invoicing returns to the customer prompt.
    work(orders + entered("SENECA", line("CLEAT-6", "8\r\r" + priced("10"))) + option("2") +
         reopened("SENECA", "3") + in_one_step + entered("CASH", line("ROPE-12", "1" + enter(5))) +
         option("6") + in_one_step + done);

    // 80.00 at a rate of 1.36.
    EXPECT_EQ(entries(1),
              (Entries{{"1200", 80}, {"1300", -49.6}, {"4000", -108.8}, {"5000", 49.6}, {"1210", 28.8}}));
    // 80.00 x 1.36 = 108.80, which the ledger splits into 80.00 and 28.80.
    EXPECT_EQ(balance("SENECA"), 108.8);
    EXPECT_EQ(entries(2), (Entries{{"1010", 103.5},
                                   {"2200", -7.2},
                                   {"2210", -6.3},
                                   {"1300", -47.5},
                                   {"4000", -90},
                                   {"5000", 47.5}}));
    // The cash sale is debited to 1010 and makes no receivable, so the one here is SENECA's.
    EXPECT_EQ(ARBKET(station).count(), 1);
}

TEST_F(PostingFromTheMenu, ACreditNoteTakesBackAMotorLessRestocking) {
    // ANCHOR bought the motor on an invoice that has since been removed.
    const auto sold_to_anchor = [&] {
        const ItemFiles items(station);
        const INSERIAL inserial(station);
        const auto motor = find_item_anywhere(items, "OUTBOARD-10").value();
        Update update(station.files, {items.inventor, inserial});
        // Without a record of the number as invoiced to ANCHOR, the credit note would be told that
        // it was not sold to that customer.
        append_serial(inserial, items.inventor, motor.record,
                      {.item_code = "OUTBOARD-10",
                       .location = motor.fields.location,
                       .serial_number = "K99-60411",
                       .customer_code = "ANCHOR",
                       .order_number = "   900",
                       .invoice_number = "  4990",
                       .order_qty = -1,
                       .invoiced_qty = -1,
                       .serial_status = SerialStatus::invoiced,
                       .source_code = "IV"});
        update.commit();
    };
    // The old sale is put in while the main menu waits, before the credit note is begun. The 20 in
    // the posting header is the restocking percent.
    work(Script{{main_menu, "", sold_to_anchor}} + credit_notes +
         entered("ANCHOR", line("OUTBOARD-10", "1" + enter(5) + enter(5) + enter(2))) + option("2") +
         posted_singly(enter(2) + "20" + enter(7)) + not_printed + done);

    // 1895.00 less 20% is 1516.00.
    EXPECT_EQ(entries(1), (Entries{{"1200", -1743.4},
                                   {"2200", 121.28},
                                   {"2210", 106.12},
                                   {"1300", 1240},
                                   {"4010", 1516},
                                   {"5010", -1240}}));
    // The layer held 3 before the return; the first test ends at 1 after selling 2.
    EXPECT_EQ(item("OUTBOARD-10").layer_a_qty, 4);
    // The return adds a record and leaves that of the sale. Credit notes take their numbers from
    // the same series as invoices.
    EXPECT_THAT(posted_motors(), ElementsAre("K99-60411 4990", "K99-60411 5001"));
}

TEST_F(PostingFromTheMenu, ABatchTakesOrdersAndCreditNotesByCustomer) {
    // Entered as GULL, BAYVW1, DOCKS, but posted by customer code, so GULL comes third. Its 2
    // cleats at 53.50 less 1% are 105.93, which is 99.00 and 6.93 of the second tax; the first tax
    // is 8% of 105.93, 8.47.
    work(orders + entered("GULL", line("CLEAT-6", "5\r\t2\r" + priced("53.5"))) + option("2") +
         entered("BAYVW1", line("ANCHOR-10", "25\r\r" + priced("100"))) + option("2") + back_to_menu +
         credit_notes + entered("DOCKS", line("ROPE-12", "1\r\r\r" + priced("2"))) + option("1") +
         back_to_menu +
         Script{{main_menu, "4"},
                {"No backorders", " " + enter(7) + "Y"},
                {"Order 1001: 3 CLEAT-6 not shipped, no back order made.", " "},
                {"A total of 3 invoices", " "}} +
         audited + Script{exit_from_menu});

    // The store is exempt from the first tax. Twenty anchors cost 70.00 and five 74.00.
    EXPECT_EQ(entries(1),
              (Entries{{"1200", 2675}, {"2210", -175}, {"1300", -1770}, {"4000", -2500}, {"5000", 1770}}));
    // A credit note turns the signs round: 50 metres at 2.00 are 100.00, with taxes of 8.00 and
    // 7.00.
    EXPECT_EQ(
        entries(2),
        (Entries{{"1200", -115}, {"2200", 8}, {"2210", 7}, {"1300", 47.5}, {"4000", 100}, {"5000", -47.5}}));
    // The club has 1% off its 107.00, which include the second tax.
    EXPECT_EQ(entries(3), (Entries{{"1200", 114.4},
                                   {"2200", -8.47},
                                   {"2210", -6.93},
                                   {"1300", -12.4},
                                   {"4000", -99},
                                   {"5000", 12.4}}));
    // The 3 cleats not shipped must not stay counted as back-ordered.
    EXPECT_EQ(item("CLEAT-6").backordered_qty, 0);
}

TEST_F(PostingFromTheMenu, GoesOnOnceASeriesIsAddedAndAfterARemoval) {
    // Has to be gone before work() starts, so that the first posting finds no invoice series.
    texts.files.erase("tables/ARINVNUM.csv");
    // The posting stops for want of a series, yet the order stays on file and is reopened once a
    // series from 70 is added. The 8 typed after Y leaves the utilities menu.
    work(orders + entered("ANCHOR", line("CLEAT-6", "4" + enter(4))) + option("5") +
         posted_singly(enter(10)) +
         Script{{"Inv # not set up.", " "},
                {"Utilities Menu", "2"},
                {"Enter division", "?\?\r\t70\r{esc}Y"},
                {"Utilities Menu", "7\r"},
                {"Are you sure you want to continue", "Y8"}} +
         orders + reopened("ANCHOR", "2") + posted_singly(enter(10)) + not_printed + done);

    // The first number of the new series, so the posting that stopped used none up.
    EXPECT_EQ(IVTOP(station).read(2).invoice_number, "70");
}

}  // namespace
}  // namespace torvanek
