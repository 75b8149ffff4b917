/*
 * Checks how serial records become the pairs of lines that show quantities by row and column on
 * slips and invoices. The fixture gathers stock and sale records in one list, SPOESL01 is given
 * the document they are wanted for, and the line builders return a heading line with a quantity
 * line below it. The pairs are flattened and compared to the last blank, because the cell widths
 * are part of the result.
 */
#include "documents/forms/attribute_grid.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace torvanek::documents {
namespace {

using testing::ElementsAre;

struct Serials : testing::Test {
    /// A unit in stock, and `quantity` of it on order 7 or on invoice 90.
    void add(const char* row, const char* column, float quantity,
             SerialStatus status = SerialStatus::on_order) {
        SerialRecord serial{.serial_number = row,
                            .grid_column = column,
                            .serial_status = SerialStatus::in_stock,
                            .source_code = "IN"};
        serials.push_back({2, serial});
        serial.order_number = "7";
        serial.invoice_number = "90";
        // Sales are held as negative quantities, so 2 sold is stored as -2.
        serial.order_qty = serial.invoiced_qty = -quantity;
        serial.serial_status = status;
        serial.source_code = "IV";
        // The sale goes in after the stock record, so serials.back() is the sale once a quantity
        // other than 0 was added. With 0 the unit exists but stands on no order.
        if (quantity != 0) serials.push_back({3, serial});
    }

    static std::vector<std::string> flat(const std::vector<GridLines>& pairs) {
        std::vector<std::string> lines;
        for (const auto& [top, bottom] : pairs) lines.insert(lines.end(), {top, bottom});
        return lines;
    }

    std::vector<std::string> on_slip(const char* order = "7") const {
        return flat(slip_grid_lines(SPOESL01(serials, {.order_number = order})));
    }

    SerialRecords serials;
};

TEST_F(Serials, EveryRowOfASlipHasItsLinesWithoutEmptyCells) {
    add("S", "RED", 2);
    add("S", "TAN", 0);
    add("M", "TAN", 1);
    add("M", "TAN", 0.5);
    add("LARGE", "RED", 0);
    // S gets no TAN cell because none was ordered, and the two M records add up to 1.5. LARGE is
    // cut to three characters and keeps its pair of lines though it has no quantity.
    EXPECT_THAT(on_slip(), ElementsAre("        RED ", "    S     2 ", "        TAN ", "    M   1.5 ",
                                       "        ", "    LAR "));
    EXPECT_THAT(on_slip("8"), ElementsAre());
}

TEST_F(Serials, OneColumnLiesOnItsSideAndAFullLineIsFollowedByBlankOnes) {
    add("SERIAL-00001", "", 1);
    add("SERIAL-00002", "", 1);
    // With a single column the rows are set side by side, 13 characters each. Two of them fill the
    // line, and a blank pair follows.
    EXPECT_THAT(on_slip(), ElementsAre("SERIAL-00001 SERIAL-00002 ", "           1            1 ", blanks(13),
                                       blanks(13)));
}

TEST_F(Serials, TheRowsOfAnInvoiceRunOnAndItsPackingSlipHasNone) {
    add("S", "RED", 2, SerialStatus::invoiced);
    add("M", "TAN", 1, SerialStatus::invoiced);
    // Here the rows share one pair of lines, so each cell carries its own row name in front of the
    // quantity.
    EXPECT_THAT(flat(invoice_grid_lines(SPOESL01(serials, {.invoice_number = "90"}))),
                ElementsAre("    RED     TAN", "S     2 M     1"));
    EXPECT_THAT(on_slip(), ElementsAre());
}

TEST_F(Serials, APackingSlipListsWhatItsDocumentShips) {
    add("S", "RED", 2);
    // This edits the sale that add() pushed last. A shipped slip goes by the invoiced quantity: 1
    // of the 2 ordered for S, and none for M, whose row stays without a cell.
    serials.back().fields.invoiced_qty = -1;
    add("M", "TAN", 1);
    serials.back().fields.invoiced_qty = 0;
    const auto shipped = [&](GridDocument document) {
        return flat(slip_grid_lines(SPOESL01(serials, document)));
    };
    EXPECT_THAT(shipped({.order_number = "7", .shipped = true}),
                ElementsAre("        RED ", "    S     1 ", "        ", "    M   "));
    // Another customer's document with the same number has none of them.
    EXPECT_THAT(shipped({.customer_code = "ACME", .order_number = "7", .shipped = true}), ElementsAre());
    // Once posted in a batch, the records are as they were on the order.
    EXPECT_EQ(shipped(grid_document({.status = DocumentStatus::invoice, .order_number = "7"}, false)),
              shipped({.order_number = "7", .shipped = true}));
}

}  // namespace
}  // namespace torvanek::documents
