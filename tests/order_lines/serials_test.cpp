/*
 * Types serial-numbered order lines into a scripted terminal and compares the saved lines with the
 * quantities held on the serial records. A test lays out stock, runs a script through enter_lines,
 * then reads back open_lines and reserved, so that both sides of a save are checked. Sold
 * quantities stand on the serial records as negative numbers, credited ones as positive. Some
 * scripts hand finish a callback, which lets another station change records before the save goes
 * through.
 */
#include "records/items/serials.h"

#include <fstream>

#include "platform/number_text.h"
#include "tests/order_lines/line_entry_test.h"

namespace torvanek::order_lines {
namespace {

using testing::ElementsAre;

struct SerialEntry : LineEntryTest {
    SerialEntry() {
        set_grid(1024, 1);
        company.add_serial("BOLT", {.serial_number = "B2"});
        company.add_serial("BOLT", {.serial_number = "A7"});
        company.add_serial("NUT", {.serial_number = "LOT1", .order_qty = 10});
    }

    // A later call replaces the size that the constructor set, as the test with the ten by ten
    // grid does.
    void set_grid(int rows, int columns) {
        company.change_header(INVENTOR(station), [&](InventoryControl& control) {
            control.serial_tracking = "Y";
            control.serial_grid_rows = rows;
            control.serial_grid_columns = columns;
        });
    }

    /// The item's numbers on the document, each with its quantities.
    std::vector<std::string> reserved(const std::string& item) {
        std::vector<std::string> found;
        for (const auto& [record, serial] :
             reserved_serials(INSERIAL(station), company.item(item), company.document(order))) {
            // The column key follows the number without a blank, and each quantity takes two
            // places. With -1 ordered and 0 shipped, B2 therefore reads "B2 -1  0", with two
            // blanks before the 0.
            found.push_back(serial.serial_number.trimmed() + serial.grid_column.trimmed() +
                            picture(" ## ##", serial.order_qty, serial.invoiced_qty));
        }
        return found;
    }

    // The grid lists B2 before A7, so the ordered 1 and 2 go to B2 and A7. B2 then ships the 1 it
    // is offered and A7 ships 1 of its 2, which makes a line of 3 ordered and 2 shipped.
    const Script two_bolts = {
        {"", "BOLT\r\r"}, {"Enter quantity ordered.", "1\r2\r"}, {"Enter quantity shipped.", "\r\t1\r\r\r"}};
};

TEST_F(SerialEntry, NumbersAreReservedKeptAndGivenUpWithTheirLine) {
    const Script lot = {{"", "NUT\r\r4\r\r\r\r"}};
    // Entering BOLT again while a line has it is answered with a message and adds no line, so the
    // saved order has one line for each item.
    enter_lines(two_bolts + Script{{"", "BOLT\r"}, {"Already ordered. Press <space>.", " "}} + lot + save);
    EXPECT_EQ(company.open_lines("ACME"), (Lines{{"BOLT", 3, 2}, {"NUT", 4, 4}}));
    EXPECT_THAT(reserved("BOLT"), ElementsAre("A7 -2 -1", "B2 -1 -1"));

    // The bolts are passed through as they are. The lot's only row is emptied: the quantity ordered is
    // typed, and none is shipped without its lot.
    enter_lines(Script{{"", "{home}" + enter(8)}, {"", "\r\r\t\r\r\t\r\r\r"}} + save);
    EXPECT_EQ(company.open_lines("ACME"), (Lines{{"BOLT", 3, 2}, {"NUT", 4, 0}}));
    EXPECT_THAT(reserved("BOLT"), ElementsAre("A7 -2 -1", "B2 -1 -1"));
    EXPECT_THAT(reserved("NUT"), ElementsAre());

    // Deleting the line has to release its numbers too, or they would stay reserved for a line
    // that is gone.
    enter_lines(Script{{"", "{home}{f6}"}} + save);
    EXPECT_THAT(reserved("BOLT"), ElementsAre());
    expect_sound_books(company);
}

TEST_F(SerialEntry, ANumberThatAnotherOrderShipsIsBackOrdered) {
    const DocumentHeader other = company.document(company.order("BAKER", {{.item = "BOLT", .ordered = 1}}));
    // This B2 record lies beside the stock record from the constructor. It bears the other order's
    // number, which is what makes B2 taken.
    company.add_serial("BOLT", {.serial_number = "B2",
                                .customer_code = other.customer_code,
                                .order_number = other.order_number,
                                .order_qty = -1,
                                .invoiced_qty = -1,
                                .serial_status = SerialStatus::on_order,
                                .source_code = "IV"});
    const int bells_before = terminal.bells;
    // B2 comes first. It is ordered and offered as nothing shipped, and shipping it is refused.
    enter_lines(
        Script{{"", "BOLT\r\r"},
               {"Enter quantity ordered.", "1\r1\r"},
               {"Enter quantity shipped.", "1\r"},
               {"B2 is on order " + other.order_number.trimmed() + ". Press <space> to continue.", " "},
               {"Enter quantity shipped.", "\r\r\r\r"}} +
        save);
    EXPECT_EQ(terminal.bells, bells_before + 1);
    // B2 counts 1 ordered and 0 shipped, A7 counts 1 and 1, so the line comes to 2 and 1.
    EXPECT_EQ(company.open_lines("ACME"), (Lines{{"BOLT", 2, 1}}));
    EXPECT_THAT(reserved("BOLT"), ElementsAre("A7 -1 -1", "B2 -1  0"));
}

TEST_F(SerialEntry, ANumberThatAnotherStationTakesMeanwhileIsNotSaved) {
    const RecordNumber other_order = company.order("BAKER", {});
    const Script one_b2 = {
        {"", "BOLT\r\r"}, {"Enter quantity ordered.", "1\r\r"}, {"Enter quantity shipped.", "\r\r\r\r"}};
    const auto other_station_takes_it = [&] {
        // The block is kept aside because hand_over sets up shared for the other order. It is put
        // back before the other station runs, so that this station's interrupted save goes on with
        // its own order.
        const SHAREDBLOCK ours = shared;
        company.hand_over(other_order);
        TestStation other(folder.path());
        other.shared = shared;
        shared = ours;
        other.run("OELN", OELN, one_b2 + save);
    };
    // The other station saves B2 after this one has chosen to save but before its numbers are
    // written. The check at the save therefore has to look at the records again and not rely on
    // what the grid showed.
    EXPECT_EQ(enter_lines(
                  one_b2 + finish("2", other_station_takes_it) +
                  Script{{"B2 is on order " + company.document(other_order).number().trimmed() + ".", " "}} +
                  finish("7") + Script{{"Deleted Order.", " "}}),
              "OEHD");
    EXPECT_EQ(company.document(order).status, DocumentStatus::deleted);
    EXPECT_THAT(reserved("BOLT"), ElementsAre());
    EXPECT_EQ(company.open_lines("BAKER"), (Lines{{"BOLT", 1, 1}}));
    expect_sound_books(company);
}

TEST_F(SerialEntry, NumbersChangedAtAnotherStationAreNotSavedOver) {
    enter_lines(two_bolts + save);
    const auto ships_all_of_a7 = [&] {
        // The numbers come back sorted, A7 before B2, so front() is the record of A7.
        const RecordNumber a7 =
            reserved_serials(INSERIAL(station), company.item("BOLT"), company.document(order)).front().record;
        company.change(INSERIAL(station), a7, [](SerialRecord& serial) { serial.invoiced_qty = -2; });
    };
    // Writing back this station's older copy would turn the shipped -2 into -1 again.
    EXPECT_EQ(enter_lines(finish("2", ships_all_of_a7) + changed_elsewhere), "OEHD");
    EXPECT_THAT(reserved("BOLT"), ElementsAre("A7 -2 -2", "B2 -1 -1"));
}

TEST_F(SerialEntry, AnItemOnTwoLinesOfACreditNoteIsLoadedOnce) {
    // These records are the sale being credited: 2 of A7 and 1 of B2, already invoiced.
    for (const auto& [number, quantity] : {std::pair("A7", -2.0F), std::pair("B2", -1.0F)}) {
        company.add_serial("BOLT", {.serial_number = number,
                                    .customer_code = "ACME",
                                    .order_number = "900",
                                    .invoice_number = "5001",
                                    .order_qty = quantity,
                                    .invoiced_qty = quantity,
                                    .serial_status = SerialStatus::invoiced,
                                    .source_code = "IV"});
    }
    order = company.credit_note("ACME", {{.item = "BOLT", .ordered = 1}});
    enter_lines(two_bolts + finish("1"));
    // This visit loads both BOLT lines from the saved document. If each line brought in the item's
    // numbers, quantities could be counted twice, A7 as 4 and 2 in place of 2 and 1.
    enter_lines(finish("1"));
    EXPECT_THAT(reserved("BOLT"), ElementsAre("A7  2  1", "B2  1  1"));
}

TEST_F(SerialEntry, TwoLinesOfACreditNoteTakeBackANumberOnce) {
    company.add_serial("BOLT", {.serial_number = "A7",
                                .customer_code = "ACME",
                                .order_number = "900",
                                .invoice_number = "5001",
                                .order_qty = -1,
                                .invoiced_qty = -1,
                                .serial_status = SerialStatus::invoiced,
                                .source_code = "IV"});
    order = company.credit_note("ACME", {});
    // A7 comes after B2 in the grid. The second line finds A7 there already: it takes back nothing more, and
    // its credit is typed.
    const Script first = {
        {"", "BOLT\r\r"}, {"Enter quantity ordered.", "\r1\r"}, {"Enter quantity shipped.", "\r\r"}};
    const Script second = {{"Use 'NON' for non stock item.", "BOLT\r\r"},
                           {"Enter quantity ordered.", "\r\r"},
                           {"", "1\r"},
                           {"Enter quantity shipped.", "\r\r"}};
    enter_lines(first + Script{{"", "\r\r"}} + second + Script{{"", "\r\r"}} + finish("1"));
    // One A7 was sold, so one is credited: both lines order 1, but the second ships none.
    EXPECT_EQ(company.open_lines("ACME"), (Lines{{"BOLT", 1, 1}, {"BOLT", 1, 0}}));
}

TEST_F(SerialEntry, AGridHasAColumnForEachSecondKey) {
    set_grid(10, 10);
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // program runs.
    std::ofstream(folder.path() / "INSEGRID.RND") << "8,3\r\n5\r\n";
    company.add_serial("NUT", {.serial_number = "LOT1", .grid_column = "RED", .order_qty = 10});
    // The second step waits until the column key RED is on the screen before it types the 5 into
    // the lot's cell.
    enter_lines(Script{{"", "NUT\r\r"}, {"\xB3RED  \xBA", "\r5\r\r\r\r\r"}} + save);
    EXPECT_THAT(reserved("NUT"), ElementsAre("LOT1RED -5 -5"));
}

TEST_F(SerialEntry, TheWorkFileTakesAFreeStampAndGoesBeforeADeposit) {
    // This file occupies stamp 0000, so the program has to move on to 0001 and must leave 0000
    // alone when it cleans up.
    std::ofstream(folder.path() / "OELN0000.NEW") << "another station's";
    const auto has = [&](const char* name) { return exists(folder.path() / name); };
    EXPECT_EQ(enter_lines(two_bolts + finish("1", [&] { EXPECT_TRUE(has("OELN0001.NEW")); })), "OEDP");
    EXPECT_EQ(shared.work_file_stamp, "0001");
    EXPECT_FALSE(has("OELN0001.NEW"));
    EXPECT_TRUE(has("OELN0000.NEW"));
}

}  // namespace
}  // namespace torvanek::order_lines
