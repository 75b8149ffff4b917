/*
 * Checks how stock items are found, how document lines commit and release their stock, and how
 * serial numbers are stored, reserved and counted. The fixture puts three items into empty books
 * and keeps one update open over the index, item and serial files, so its tests can change records
 * through the library functions and read them back. The tests of serial counting need no files:
 * they build serial records and document headers in memory and ask standing_of what is left of a
 * number for one document.
 */
#include "platform/files/update.h"
#include "records/items/commitments.h"
#include "records/items/serials.h"
#include "tests/records/at_record.h"
#include "tests/support/test_station.h"

namespace torvanek {
namespace {

using testing::ElementsAre;

struct Items : EmptyBooksTest {
    RecordNumber stock(const Item& item) {
        const RecordNumber record = inventor.append(item);
        // The key is the code followed by the location, so BOLT has one entry for each of its two
        // locations.
        index.append({item.item_code.str() + item.location.str(), record});
        return record;
    }

    // Stores the two settings that decide on a single location, the flag in shared and the code in
    // the header of the item file, before it opens ItemFiles. The header is read first and written
    // back whole, so its other fields survive.
    ItemFiles kept(const std::string& single_location, const std::string& location_code) {
        shared.single_location = single_location;
        InventoryControl control = inventor.header();
        control.single_location = location_code;
        inventor.write_header(control);
        return ItemFiles(station);
    }

    // The order of these members matters, as C++ builds them in the order of declaration. The
    // record numbers come last because stock() appends through inventor and index while they are
    // being initialised.
    const IndexFile index = keyed_by_location(INDEX(station));
    const INVENTOR inventor{station};
    const INSERIAL inserial{station};
    Update update{station.files, {index, inventor, inserial}};
    const RecordNumber bolt_01 = stock({.item_code = "BOLT", .location = "01"});
    const RecordNumber bolt_02 = stock({.item_code = "BOLT", .location = "02"});
    const RecordNumber fitting = stock({.item_code = "FITTING", .location = "02", .item_type = "S"});
};

TEST_F(Items, TheLocationCountsUnlessASingleOneIsNamed) {
    // Neither the flag N with a code nor the flag Y without one names a single location. Both
    // ItemFiles are built before the first pass, so by then the header holds the blank code of the
    // second.
    for (const ItemFiles& items : {kept("N", "01"), kept("Y", "")}) {
        EXPECT_EQ(items.stock_location("02"), "02");
        EXPECT_EQ(find_item(items, "BOLT", "01").value().record, bolt_01);
        EXPECT_EQ(find_item(items, "BOLT", "02").value().record, bolt_02);
        EXPECT_FALSE(find_item(items, "FITTING", "01"));
    }
    const ItemFiles items = kept("Y", "01");
    // With 01 as the single location, a question about 02 is answered with 01, and FITTING is
    // found although its only record carries location 02.
    EXPECT_EQ(items.stock_location("02"), "01");
    EXPECT_EQ(find_item(items, "FITTING", "01").value().record, fitting);
}

TEST_F(Items, AnItemOutsideTheSortedIndexIsNeverANeighbour) {
    // CABLE goes into the item file but not into the index, so only the overflow list leads to it.
    // CLAMP is in neither and would sort between BOLT and FITTING; the search must come back empty
    // instead of with an entry beside it.
    const RecordNumber cable = inventor.append({.item_code = "CABLE"});
    const OverflowList overflow{{"CABLE       ", cable}};
    EXPECT_EQ(find_item_anywhere(kept("N", ""), overflow, "CABLE").value().record, cable);
    EXPECT_FALSE(find_item_anywhere(kept("N", ""), overflow, "CLAMP"));
}

TEST_F(Items, LinesCommitTheStockOfTheirOwnLocation) {
    DocumentLines lines;
    // NON, GONE and the blank code have no item record here, and FITTING has item type S;
    // commit_lines has to pass over them without a fault. BOLT comes twice so that its lines must
    // add up: twice 4 shipped gives 8 committed, and twice 10 - 4 gives 12 on back order.
    for (const char* code : {"BOLT", "NON", "FITTING", "GONE", "", "BOLT"}) {
        lines.push_back({0, {.item_code = code, .location = "02", .ordered_qty = 10, .shipped_qty = 4}});
    }
    commit_lines(kept("N", ""), lines);
    EXPECT_EQ(inventor.read(bolt_02).committed_qty, 8);
    EXPECT_EQ(inventor.read(bolt_02).backordered_qty, 12);
    EXPECT_EQ(inventor.read(bolt_01).committed_qty, 0);
    EXPECT_EQ(inventor.read(fitting).committed_qty, 0);

    // Releasing one of the two BOLT lines takes back its own share, 4 and 6, and leaves that of
    // the other.
    release_lines(kept("N", ""), {lines.front()});
    EXPECT_EQ(inventor.read(bolt_02).committed_qty, 4);
    EXPECT_EQ(inventor.read(bolt_02).backordered_qty, 6);
}

TEST_F(Items, AFreedSerialRecordIsTakenAgainInItsPlace) {
    // The three numbers take records 2, 3 and 4.
    for (const char* number : {"A", "B", "C"})
        add_serial(inserial, inventor, bolt_01, {.serial_number = number});
    free_serial(inserial, 3);
    // append_serial goes to the end, record 5, although 3 is free. add_serial, used below, fills
    // the free record first, so E lands in 3 and F, with nothing left to fill, in 6.
    append_serial(inserial, inventor, bolt_01, {.serial_number = "D"});
    EXPECT_THAT(live_serials(inserial, inventor.read(bolt_01)), ElementsAre(at(2), at(4), at(5)));

    for (const char* number : {"E", "F"}) add_serial(inserial, inventor, bolt_01, {.serial_number = number});
    // The refilled record is listed between 2 and 4, although E was added after D.
    EXPECT_THAT(live_serials(inserial, inventor.read(bolt_01)),
                ElementsAre(at(2), at(3), at(4), at(5), at(6)));
    EXPECT_EQ(inserial.read(3).serial_number, "E");
}

TEST_F(Items, SerialsAreReservedByNumberKindAndSource) {
    const auto add = [&](const char* number, SerialStatus status, const char* source) {
        append_serial(inserial, inventor, bolt_01,
                      {.order_number = number, .serial_status = status, .source_code = source});
    };
    // These become records 2 to 7 in this order. An invoice for order 7 finds the on_order records
    // from IV and PS, 2 and 3; the one from IN, the one already invoiced and the one of order 8
    // stay out.
    add("7", SerialStatus::on_order, "IV");
    add("7", SerialStatus::on_order, "PS");
    add("7", SerialStatus::on_credit_note, "IV");
    add("7", SerialStatus::on_order, "IN");
    add("7", SerialStatus::invoiced, "IV");
    add("8", SerialStatus::on_order, "IV");

    const Item bolt = inventor.read(bolt_01);
    EXPECT_THAT(reserved_serials(inserial, bolt, {.status = DocumentStatus::invoice, .order_number = "7"}),
                ElementsAre(at(2), at(3)));
    // The same number taken as a credit note leads to record 4 alone, so orders and credit notes
    // with equal numbers do not mix.
    EXPECT_THAT(
        reserved_serials(inserial, bolt, {.status = DocumentStatus::credit_note, .credit_note_number = "7"}),
        ElementsAre(at(4)));
}

TEST(SerialStanding, ANumberIsFreeOnlyForWhatOtherDocumentsShipAndSalesLeave) {
    const auto stock = [](float quantity) {
        return SerialRecord{.serial_number = "A",
                            .order_qty = quantity,
                            .serial_status = SerialStatus::in_stock,
                            .source_code = "IN"};
    };
    // The sign gives the direction: the cases pass negative quantities for goods going out and
    // positive ones for goods taken back.
    const auto sale = [](SerialStatus status, const char* order, float ordered, float shipped,
                         const char* source = "IV") {
        // Only posted records carry an invoice number, from which the holder "invoice 5001" is
        // named.
        const bool posted = status == SerialStatus::invoiced || status == SerialStatus::credited;
        return SerialRecord{.serial_number = "A",
                            .order_number = order,
                            .invoice_number = posted ? "  5001" : "",
                            .order_qty = ordered,
                            .invoiced_qty = shipped,
                            .serial_status = status,
                            .source_code = source};
    };
    constexpr auto on_order = SerialStatus::on_order;
    constexpr auto invoiced = SerialStatus::invoiced;
    constexpr auto on_credit_note = SerialStatus::on_credit_note;
    // Its status, order and quantities would count as a shipment, so only the number B keeps it
    // out.
    SerialRecord other_number = sale(on_order, "  1002", -1, -1);
    other_number.serial_number = "B";

    // Orders 1002, 1003 and 1009 are open, 1006 was invoiced without a serial pass, 1007 was deleted, and
    // credit note 1004 is open while 1005 is posted. Order 1008 has gone from the files.
    const auto with = [](DocumentStatus status, const char* number, const char* invoice = "") {
        // A credit note has its number in credit_note_number and leaves order_number blank, but
        // its key is built from the number in the same way.
        const bool credit =
            status == DocumentStatus::credit_note || status == DocumentStatus::posted_credit_note;
        return std::pair(SaleDocuments::key_of("", number),
                         DocumentHeader{.status = status,
                                        .order_number = credit ? "" : number,
                                        .credit_note_number = credit ? number : "",
                                        .invoice_number = invoice});
    };
    const SaleDocuments documents(
        {with(DocumentStatus::order, "  1002"), with(DocumentStatus::printed_order, "  1003"),
         with(DocumentStatus::credit_note, "  1004"),
         with(DocumentStatus::posted_credit_note, "  1005", "  5004"),
         with(DocumentStatus::invoice, "  1006", "  5003"), with(DocumentStatus::deleted, "  1007"),
         with(DocumentStatus::order, "  1009")});

    struct Case {
        std::vector<SerialRecord> records;
        // What remains for order 1001. It falls below 0 when goods are shipped without a stock
        // record: one unit on order 1002 gives -1.
        double left;
        // Blank when nothing holds the number, and also when the holder cannot be named, as with
        // order 1008.
        std::string held_by;
        /// The least that is refused; 0 for none.
        double refused;
    };
    // What remains is the stock less what was shipped, not what was ordered. Of 15 in stock, an
    // order for 10 that shipped 4 leaves 11, and a posted credit note for 4 brings that back to
    // 15.
    const std::vector<Case> cases = {
        // The document's own reservation does not count against it.
        {{stock(1), sale(on_order, "  1001", -1, -1)}, 1, "", 2},
        // An open order holds what it ships; what it orders beyond that is a back order.
        {{stock(1), sale(on_order, "  1002", -1, -1)}, 0, "order 1002", 1},
        {{stock(1), sale(on_order, "  1002", -1, 0)}, 1, "", 2},
        {{stock(1), sale(on_order, "  1003", 0, -1, "PS")}, 0, "order 1003", 1},
        {{stock(1), sale(invoiced, "  1002", -1, -1)}, 0, "invoice 5001", 1},
        // Sold and taken back, it can be sold again, whichever posting took it back.
        {{stock(1), sale(invoiced, "  1002", -1, -1), sale(SerialStatus::credited, "  1004", 1, 1)},
         1,
         "",
         2},
        {{stock(1), sale(invoiced, "  1002", -1, -1), sale(on_credit_note, "  1005", 1, 1)}, 1, "", 2},
        // What an invoice left short is free again, also for its back order, which ships nothing yet.
        {{stock(5), sale(invoiced, "  1002", -5, -3)}, 2, "invoice 5001", 3},
        {{stock(5), sale(invoiced, "  1002", -5, -3), sale(on_order, "  1009", -2, 0)}, 2, "invoice 5001", 3},
        // The records of an order invoiced without a serial pass are sold for what it shipped, and one
        // that has gone from the files was sold on an invoice that nobody can name.
        {{stock(15), sale(on_order, "  1006", -10, -4)}, 11, "invoice 5003", 12},
        {{stock(15), sale(on_order, "  1006", -10, -4), sale(on_credit_note, "  1005", 4, 4)}, 15, "", 16},
        {{stock(1), sale(on_order, "  1008", -1, -1)}, 0, "", 1},
        // An open credit note, a deleted order, another number, or a record of the inventory module takes
        // nothing.
        {{stock(1), sale(on_credit_note, "  1004", 1, 1), sale(on_order, "  1007", -1, -1), other_number,
          sale(on_order, "  1002", -1, -1, "IN")},
         1,
         "",
         2},
        // A stock record without a quantity is a single unit, and one of a number that has left stock lets
        // it be shipped on one document at a time.
        {{stock(0)}, 1, "", 2},
        {{stock(0), sale(on_order, "  1002", -1, -1)}, 0, "order 1002", 1},
        {{}, 0, "", 0},
        {{sale(on_order, "  1002", -1, -1)}, -1, "order 1002", 1},
    };
    for (const Case& c : cases) {
        SerialRecords serials;
        for (const SerialRecord& record : c.records) serials.push_back({.fields = record});
        // Order 1001 is the one that asks. It is not among the documents, and its own record in
        // the first case must be left out all the same.
        const SerialStanding standing = standing_of(
            serials, documents, "A", "", {.status = DocumentStatus::order, .order_number = "  1001"});
        SCOPED_TRACE(testing::PrintToString(c.left) + " " + c.held_by);
        EXPECT_EQ(standing.left(), c.left);
        EXPECT_EQ(standing.held_by, c.held_by);
        // Tests the limit from both sides: one unit less than the refused quantity must pass. A
        // number without a single record has no limit, so 9 units pass there although left() is 0.
        EXPECT_TRUE(standing.admits(c.refused > 0 ? c.refused - 1 : 9));
        if (c.refused > 0) {
            EXPECT_FALSE(standing.admits(c.refused));
        }
    }
}

TEST(SerialStanding, TheSecondKeyTellsNumbersApart) {
    // RED has 15 in stock and 12 shipped, which leaves 3. If the 9 of BLUE counted as well, the
    // result would be -6.
    const SerialRecords serials = {{.fields = {.serial_number = "SMALL",
                                               .grid_column = "RED",
                                               .order_qty = 15,
                                               .serial_status = SerialStatus::in_stock,
                                               .source_code = "IN"}},
                                   {.fields = {.serial_number = "SMALL",
                                               .grid_column = "RED",
                                               .order_number = "  1002",
                                               .order_qty = -12,
                                               .invoiced_qty = -12,
                                               .serial_status = SerialStatus::on_order,
                                               .source_code = "IV"}},
                                   {.fields = {.serial_number = "SMALL",
                                               .grid_column = "BLUE",
                                               .order_number = "  1002",
                                               .order_qty = -9,
                                               .invoiced_qty = -9,
                                               .serial_status = SerialStatus::on_order,
                                               .source_code = "IV"}}};
    const SaleDocuments open_orders(std::map<std::string, DocumentHeader>{
        {SaleDocuments::key_of("", "  1002"), {.order_number = "  1002"}}});
    const SerialStanding red = standing_of(serials, open_orders, "SMALL", "RED", {.order_number = "  1001"});
    EXPECT_EQ(red.left(), 3);
    EXPECT_TRUE(red.admits(3));
    // Quantities need not be whole, so half a unit over the limit is refused too.
    EXPECT_FALSE(red.admits(3.5));
}

}  // namespace
}  // namespace torvanek
