#include "platform/files/update.h"
#include "records/items/commitments.h"
#include "tests/support/audit.h"
#include "tests/support/sample_station.h"

namespace torvanek {
namespace {

/// Gives the new order a line of four cleats, in place of the line grid.
Handover add_one_line(Station& station) {
    const IVTOP ivtop(station);
    const IVBODY ivbody(station);
    const ItemFiles items(station);
    Update update(station.files, {items.inventor, ivtop, ivbody});
    DocumentHeader header = ivtop.read(station.shared.order_record);
    append_lines(ivbody, header,
                 {{.document_number = header.order_number,
                   .item_code = "CLEAT-6",
                   .location = header.division,
                   .ordered_qty = 4,
                   .shipped_qty = 4,
                   .extension = 50}});
    commit_lines(items, live_lines(ivbody, header));
    ivtop.write(station.shared.order_record, header);
    update.commit();
    return {"OEHD"};
}

using PostingFromTheMenu = SampleTest;

TEST_F(PostingFromTheMenu, MakesInvoicesSinglyInOneStepAndInABatch) {
    programs["OELN"] = add_one_line;
    programs["OEDC"] = [](Station&) { return Handover("OEHD"); };
    const auto entered = [](const std::string& code) {
        return Script{{"Enter customer code", code + "\r"}, {"Enter division", "{esc}Y"}};
    };
    const auto chosen = [](const std::string& code, const std::string& option) {
        return Script{{"Enter customer code", code + "\r{f4}\r"}, {"Process invoice", option}};
    };

    work(Script{{main_menu, "1"}} + entered("ANCHOR") + entered("DOCKS") + entered("BAYVW") +
         chosen("ANCHOR", "2") +
         Script{{"Invoice number", enter(10) + "Y{esc}Y"}, {"Wish to post", "Y"}, {"Print this", "NN"}} +
         chosen("DOCKS", "3") +
         Script{{"first invoice number?", "\rY"},
                {"Enter customer code", "{esc}"},
                {main_menu, "4"},
                {"No backorders", " " + enter(7) + "Y"},
                {"A total of 1 invoices", " "},
                exit_from_menu});

    const IVTOP ivtop(station);
    EXPECT_EQ(ivtop.count(), 3);
    for (const auto& [record, header] : ivtop.all()) {
        EXPECT_TRUE(header.is_invoice());
        EXPECT_EQ(header.lines_subtotal, 50);
    }
    EXPECT_THAT(audit(station), testing::IsEmpty());
}

TEST_F(PostingFromTheMenu, GoesOnOnceASeriesIsAddedAndAfterARemoval) {
    programs["OELN"] = add_one_line;
    const Script posted = {{main_menu, "1"},
                           {"Enter customer code", "ANCHOR\r{f4}\r"},
                           {"Process invoice", "2"},
                           {"Invoice number", enter(10) + "Y{esc}Y"},
                           {"Wish to post", "Y"}};
    const Step leave_order_entry = {"Enter customer code", "{esc}"};
    texts.files.erase("tables/ARINVNUM.csv");

    work(Script{{main_menu, "1"},
                {"Enter customer code", "ANCHOR\r"},
                {"Enter division", "{esc}Y"},
                leave_order_entry} +
         posted +
         Script{{"Inv # not set up.", " "},
                {"Utilities Menu", "2"},
                {"Enter division", "?\?\r\t70\r{esc}Y"},
                {"Utilities Menu", "7\rY8"}} +
         posted + Script{{"Print this", "NN"}, leave_order_entry, exit_from_menu});

    EXPECT_EQ(IVTOP(station).read(2).invoice_number, "70");
    EXPECT_THAT(audit(station), testing::IsEmpty());
}

}  // namespace
}  // namespace torvanek
