/*
 * Works on orders and credit notes that already exist: finding them, the action menu, updating and
 * deleting. Each test starts with one order of ACME, number 1001, which `update` opens and
 * `deletion` removes. Updates and deletions compare the document with what was shown before, and
 * refuse if another station changed something that matters. Deleting also has to undo what the
 * order holds in stock and serial numbers.
 */
#include "records/items/serials.h"
#include "tests/order_header/header_test.h"

namespace torvanek::order_header {
namespace {

struct OpenDocuments : HeaderTest {
    // `meanwhile` runs while the confirmation is open, between showing the order and deleting it.
    static Script deletion(const std::string& number, const std::function<void()>& meanwhile = {}) {
        return act_on("ACME", number, "4") + Script{{"Are you sure you want to delete this", "Y", meanwhile}};
    }

    const Script update = act_on("ACME", "1001", "1");
    const Script changed_elsewhere = {{"Order was changed at another station.", " "}};
    // Created anew for each test. Of the 10 ordered, 4 are shipped, which commits 4 of BOLT and
    // leaves 6 on back order.
    RecordNumber order = company.order("ACME", {{.item = "BOLT", .ordered = 10, .shipped = 4}},
                                       [](DocumentHeader& header) { header.comment = "First"; });
};

TEST_F(OpenDocuments, ScrollingShowsOnlyOpenOrdersAndChangesNoValue) {
    company.invoice("ACME", {{.item = "NUT", .ordered = 1}});
    company.credit_note("ACME", {});
    company.order("ACME", {}, [](DocumentHeader& header) { header.job_backorder_flag = "J"; });
    company.order("ACME", {}, [](DocumentHeader& header) {
        header.status = DocumentStatus::printed_order;
        header.comment = "Second";
    });
    // Of the five documents just 1001 and 1005 count: the invoice, the credit note and the job's
    // order are passed over. No order has number 77. What scrolling displayed must not end up in
    // the new order, hence the check for a blank comment.
    work(
        customer("ACME") +
        Script{{"scroll through existing   2 orders:", "{f4}{f4}"}, {"Second", "{f3}"}, {"First", "\t77\r"}} +
        confirm());
    EXPECT_EQ(terminal.bells, 1);
    EXPECT_EQ(saved().order_number, "1006");
    EXPECT_TRUE(saved().comment.blank());
}

TEST_F(OpenDocuments, TheActionMenuHandsTheOrderOverUnchanged) {
    const auto before = company.snapshot();
    for (const auto& [option, program] : {std::pair{"2", "OEPS"}, {"3", "OEPB"}, {"5", "OEDP"}}) {
        // Cleared so that each option has to set both records itself.
        shared.order_record = shared.billto_record = 0;
        EXPECT_EQ(work(act_on("ACME", "1001", option)), program);
        EXPECT_EQ(shared.order_record, order);
        EXPECT_EQ(shared.billto_record, company.customer_record("ACME"));
        EXPECT_TRUE(shared.existing_order);
    }
    EXPECT_EQ(company.snapshot(), before);
}

TEST_F(OpenDocuments, AnOrderWithoutLinesIsNotHandedToPosting) {
    company.order("BAKER", {});
    const Script refused = {{"No detail has been entered.", " "}};
    // Posting is refused in two places, at the menu and after the update. "NY" declines the lines
    // and then asks to process; after the refusal both questions come again.
    EXPECT_EQ(work(act_on("BAKER", "1002", "2") + refused + Script{{"Update order", "1"}} + confirm() +
                   Script{{"Wish to update the body", "NY"}} + refused + nothing_more),
              "MENU");
}

TEST_F(OpenDocuments, OnlyAChangeThatAffectsTheLinesLeadsToThemUnasked) {
    const Script process = {{"Wish to update the body", "N"}, {"Wish to process this order now", "Y"}};
    EXPECT_EQ(work(update + confirm() + Script{{"Wish to update the body", "Y"}}), "OELN");
    EXPECT_EQ(work(update + confirm() + process + Script{{"Wish to invoice in one quick step", "Y"}}),
              "OEPB");
    EXPECT_EQ(work(update + confirm() + process + Script{{"Wish to invoice in one quick step", "N"}}),
              "OEPS");
    // Six Enters from the purchase order's number reach the second tax rate. Changing it alters
    // the lines' amounts, so line entry starts without a question.
    EXPECT_EQ(work(update + to_po_number + Script{{"", enter(6) + "\t5"}} + confirm()), "OELN");

    // Another division changes nothing of the lines unless it keeps other stock or taxes tax otherwise.
    company.set_divisions({{.division = "01", .tax1_rate = 8, .profit_center = "01"},
                           {.division = "02", .tax1_rate = 8, .profit_center = "01"},
                           {.division = "03", .tax1_rate = 8, .profit_center = "01", .tax_on_tax = "Y"}});
    // Each call continues from the division that the previous one saved, so the order of the
    // checks below counts.
    const auto to_division = [&](const char* division) {
        return update + Script{{"Enter division", std::string("\t") + division}} + confirm();
    };
    EXPECT_EQ(work(to_division("02") + nothing_more), "MENU");
    // The rate is 8 in both divisions; the difference that leads to the lines is tax on tax.
    EXPECT_EQ(work(to_division("03")), "OELN");
    shared.single_location = "N";
    EXPECT_EQ(work(to_division("01")), "OELN");
    EXPECT_EQ(company.documents("ACME").size(), 1U);
    expect_sound_books(company);
}

TEST_F(OpenDocuments, AnOrderFollowsItsCustomersAddressUnlessItHasItsOwn) {
    company.change_customer("ACME", [](Customer& acme) { acme.name = "Acme Moved"; });
    const auto name_after_update = [&](std::string_view firm, std::string_view mark) {
        shared.company_name = firm;
        // Set anew on every call, because a save may have replaced the name with the customer's.
        company.change_document(order, [&](DocumentHeader& header) {
            header.ship_to_name = "The dock";
            header.new_ship_or_weight = mark;
        });
        work(update + confirm() + nothing_more);
        return saved().ship_to_name.trimmed();
    };
    // The customer's current name replaces the order's own, unless the order is marked as having a
    // new ship-to. For one firm's name the order's is kept even without the mark.
    EXPECT_EQ(name_after_update("Test Company", ""), "Acme Moved");
    EXPECT_EQ(name_after_update("Test Company", "*NEW SHIP*"), "The dock");
    EXPECT_EQ(name_after_update("PLUMF LTD.", ""), "The dock");
}

TEST_F(OpenDocuments, ANewOrderInheritsNothingFromABackOrderThatWasShown) {
    // Gives the order the values that only a back order has, to see whether they leak into the
    // next one.
    company.change_document(order, [](DocumentHeader& header) {
        header.job_backorder_flag = "B";
        header.invoice_number = "4990";
        header.invoice_date = "960301";
        header.deposit_or_restocking = 20;
    });
    const Script shown = customer("ACME") +
                         Script{{"Enter number", "1001\r"}, {"Back ordered from inv# 4990 (96.03.01).", " "}};
    work(shown + Script{{"Update order", "1"}} + confirm() + nothing_more);
    EXPECT_TRUE(saved().is_back_order());

    // Option 6 leaves the order as it is, and END at the number starts a new order for the same
    // customer. The back order's values were loaded before, so they must be cleared.
    work(shown + Script{{"No change", "6"}} + customer("ACME") + Script{{"Enter number", "\tEND\r"}} +
         confirm());
    EXPECT_NE(shared.order_record, order);
    EXPECT_FALSE(saved().is_back_order());
    EXPECT_EQ(saved().deposit_or_restocking, 0);
    expect_sound_books(company);
}

TEST_F(OpenDocuments, SavingKeepsWhatAnotherStationDidMeanwhile) {
    // Neither change concerns what the clerk edits: another order takes 1002, and the status moves
    // on to printed. The save must write the purchase order's number without undoing either, so
    // the counter ends at 1003, not 1002.
    const auto elsewhere = [&] {
        company.order("ACME", {});
        company.change_document(
            order, [](DocumentHeader& header) { header.status = DocumentStatus::printed_order; });
    };
    EXPECT_EQ(work(update + to_po_number + Script{{"", "\tNEW"}} + confirm(elsewhere) + nothing_more),
              "MENU");
    EXPECT_EQ(saved().po_number, "NEW");
    EXPECT_EQ(saved().status, DocumentStatus::printed_order);
    EXPECT_EQ(next_order_number(ARCUSTS(station)), 1003);
    expect_sound_books(company);
}

TEST_F(OpenDocuments, AnOrderChangedMeanwhileIsNeitherSavedNorDeleted) {
    const auto saved_elsewhere = [&] {
        TestStation other(folder.path());
        other.shared = shared;
        other.run("OEHD", OEHD, update + to_po_number + Script{{"", "\tOTHER"}} + confirm() + nothing_more);
    };
    // Not a field of this screen, yet the change must still stop the save.
    const auto deposit_elsewhere = [&] {
        company.change_document(order, [](DocumentHeader& header) { header.deposit_or_restocking = 50; });
    };
    const auto posted = [&] {
        company.change_document(order,
                                [](DocumentHeader& header) { header.status = DocumentStatus::invoice; });
    };

    const DocumentHeader as_entered = company.document(order);
    std::map<std::string, std::string> before;
    // With an update and a deletion tried against each change, there are six runs.
    const std::function<void()> changes[] = {saved_elsewhere, deposit_elsewhere, posted};
    for (const auto& change : changes) {
        const auto meanwhile = [&] {
            change();
            // Taken after the change, so that it holds the other station's work; the refused
            // attempt must add nothing to it.
            before = company.snapshot();
        };
        for (const Script& attempt : {update + to_po_number + Script{{"", "\tNEW"}} + confirm(meanwhile),
                                      deletion("1001", meanwhile)}) {
            // Undoes the previous run's change; otherwise the order would differ, or be posted,
            // before the attempt begins.
            company.change_document(order, [&](DocumentHeader& header) { header = as_entered; });
            work(attempt + changed_elsewhere + leave);
            EXPECT_EQ(company.snapshot(), before);
        }
    }
}

TEST_F(OpenDocuments, DeletingGivesBackTheStockAndTheOrdersOwnSerialNumbers) {
    company.change_header(INVENTOR(station),
                          [](InventoryControl& control) { control.serial_tracking = "Y"; });
    // The serial number is made of source and order number, so BAKER's IV1001 repeats ACME's and
    // differs just in the customer.
    const auto reserve = [&](const char* number, const char* source, const char* customer = "ACME") {
        return company.add_serial("BOLT", {.serial_number = std::string(source) + number,
                                           .customer_code = customer,
                                           .order_number = number,
                                           .serial_status = SerialStatus::on_order,
                                           .source_code = source});
    };
    // The one serial that matches in customer, order number and source; the three others must stay
    // reserved.
    const RecordNumber own = reserve("1001", "IV");
    reserve("1001", "PS");
    reserve("1002", "IV");
    // Another customer's document that has the number, as after the counter was set back.
    reserve("1001", "IV", "BAKER");
    company.order("BAKER", {{.item = "BOLT", .ordered = 3}});

    work(deletion("1001") + leave);
    EXPECT_TRUE(company.document(order).is_deleted());
    // What remains are BAKER's 3; ACME's 4 committed and 6 on back order are gone.
    EXPECT_EQ(company.item("BOLT").committed_qty, 3);
    EXPECT_EQ(company.item("BOLT").backordered_qty, 0);
    EXPECT_TRUE(INSERIAL(station).read(own).is_free());
    EXPECT_EQ(live_serials(INSERIAL(station), company.item("BOLT")).size(), 3U);
    expect_sound_books(company);
}

TEST_F(OpenDocuments, StockGoesBackToTheLocationOfTheLine) {
    shared.single_location = "N";
    company.add_item({.item_code = "BOLT", .location = "02"});
    company.order("BAKER", {{.item = "BOLT", .ordered = 3}},
                  [](DocumentHeader& header) { header.division = "02"; });
    // The order's line was committed at 01 before its header moves to 02. Going by the header
    // would take 4 off BAKER's 3 at 02 and leave 01 at 4.
    company.change_document(order, [](DocumentHeader& header) { header.division = "02"; });
    work(deletion("1001") + leave);
    EXPECT_EQ(company.item("BOLT", "01").committed_qty, 0);
    EXPECT_EQ(company.item("BOLT", "02").committed_qty, 3);
}

TEST_F(OpenDocuments, DeletingACreditNoteGivesNothingBack) {
    const RecordNumber note = company.credit_note("ACME", {{.item = "BOLT", .ordered = 2}});
    shared.run_mode = "CN";
    // "N4" declines the deletion, which leads back to the menu, and picks it again.
    work(act_on("ACME", "1002", "4") +
         Script{{"delete this credit note", "N4"}, {"delete this credit note", "Y"}} + leave);
    EXPECT_TRUE(company.document(note).is_deleted());
    // These 4 belong to order 1001; the note's 2 were never committed, so nothing may be taken
    // off.
    EXPECT_EQ(company.item("BOLT").committed_qty, 4);
}

}  // namespace
}  // namespace torvanek::order_header
