/*
 * Checks the chains that tie documents to customers and lines to documents, the rereading of a
 * document before it is saved, and the choice of the next order number. Data records start at 2,
 * because record 1 holds the control fields. Appending links a new record behind the last one of
 * its chain, and the readers follow the links from the customer or the document header. Number
 * taking combines the counter in the customer file with the numbers a customer already has in its
 * documents and serial records. Most tests leave the update uncommitted and read their own writes
 * through it.
 */
#include "records/orders/documents.h"

#include "platform/files/update.h"
#include "tests/records/at_record.h"
#include "tests/support/test_station.h"

namespace torvanek {
namespace {

using testing::ElementsAre;

struct Documents : EmptyBooksTest {
    const ARCUSTS arcusts{station};
    const IVTOP ivtop{station};
    const IVBODY ivbody{station};
    const INSERIAL inserial{station};
    // Declared after the files, which must exist before the update can take them.
    Update update{station.files, {arcusts, ivtop, ivbody, inserial}};
    const DocumentHeader order{.status = DocumentStatus::order, .order_number = "7", .customer_code = "ACME"};
};

// When record 2 is copied it already links to record 4. The copy in record 5 must drop that link,
// or the chain would run from 5 back to 4 and never end.
TEST_F(Documents, EachCustomerHasItsOwnChain) {
    const RecordNumber acme = arcusts.append({});
    const RecordNumber bolt = arcusts.append({});
    EXPECT_EQ(append_document(ivtop, arcusts, acme, order), 2);
    EXPECT_EQ(append_document(ivtop, arcusts, bolt, order), 3);
    EXPECT_EQ(append_document(ivtop, arcusts, acme, order), 4);
    // A back order starts as a copy of a document that is linked already.
    EXPECT_EQ(append_document(ivtop, arcusts, acme, ivtop.read(2)), 5);
    update.commit();

    EXPECT_THAT(customer_documents(ivtop, arcusts.read(acme)), ElementsAre(at(2), at(4), at(5)));
    EXPECT_THAT(customer_documents(ivtop, arcusts.read(bolt)), ElementsAre(at(3)));
}

TEST_F(Documents, LinesGoOnBehindAFreeRecord) {
    DocumentHeader header = order;
    append_lines(ivbody, header,
                 {{.document_number = "7", .item_code = "BOLT"}, {.item_code = "*@*@*@*@*@*@"}});
    // The free record 3 stays in the chain as a link: this line goes to record 4 behind it, and
    // readers pass over 3.
    append_lines(ivbody, header, {{.document_number = "7", .item_code = "NON"}});
    EXPECT_THAT(live_lines(ivbody, header), ElementsAre(at(2), at(4)));
    // Record 1 counts the free record too.
    EXPECT_EQ(ivbody.read_as<Long>(1), 3);
}

TEST_F(Documents, AChainThatEntersTheLinesOfAnotherDocumentIsError63) {
    DocumentHeader header = order;
    DocumentHeader next = order;
    next.order_number = "8";
    append_lines(ivbody, header, {{.document_number = "7", .item_code = "BOLT"}});
    append_lines(ivbody, next, {{.document_number = "8", .item_code = "NUT"}});
    // Leads the line of document 7 into record 3, which belongs to document 8.
    ivbody.write(2, {.document_number = "7", .item_code = "BOLT", .next_line_record = 3});
    EXPECT_THAT([&] { live_lines(ivbody, header); },
                testing::Throws<Fault>(testing::AllOf(
                    testing::Field(&Fault::code, ErrorCode::damaged_file),
                    testing::Property(&Fault::what,
                                      testing::HasSubstr("IVBODY.RND is damaged: the lines of document "
                                                         "7 lead into those of document 8, at record 3.")))));
    // The damage is only in the first chain, so the other document still reads.
    EXPECT_THAT(live_lines(ivbody, next), ElementsAre(at(3)));
}

TEST_F(Documents, OnlyTheSameOpenDocumentIsReread) {
    const Document opened{ivtop.append(order), order};
    // Starts from the untouched order for every check, so that changes do not add up. A match
    // returns what is on file now, as the deposit of 50 shows.
    const auto reread_after = [&](auto change) {
        DocumentHeader header = order;
        change(header);
        ivtop.write(opened.record, header);
        return reread_open_document(ivtop, opened);
    };
    EXPECT_EQ(reread_after([](auto& h) { h.deposit_or_restocking = 50; }).value().deposit_or_restocking, 50);
    // Printing an order keeps it open; turning it into an invoice or deleting it does not.
    EXPECT_TRUE(reread_after([](auto& h) { h.status = DocumentStatus::printed_order; }));
    EXPECT_FALSE(reread_after([](auto& h) { h.status = DocumentStatus::invoice; }));
    EXPECT_FALSE(reread_after([](auto& h) { h.status = DocumentStatus::deleted; }));
    EXPECT_FALSE(reread_after([](auto& h) { h.order_number = "8"; }));
    EXPECT_FALSE(reread_after([](auto& h) { h.customer_code = "BOLT"; }));
}

TEST_F(Documents, ASaveFindsWhatWasReadOrNothing) {
    DocumentHeader header = order;
    append_lines(
        ivbody, header,
        {{.document_number = "7", .item_code = "BOLT"}, {.document_number = "7", .item_code = "NUT"}});
    const Document opened{ivtop.append(header), header};
    const DocumentLines lines = live_lines(ivbody, header);

    const auto unchanged_after = [&](auto change) {
        DocumentHeader now = header;
        change(now);
        ivtop.write(opened.record, now);
        return reread_unchanged_document(ivtop, opened).has_value();
    };
    EXPECT_TRUE(unchanged_after([](auto&) {}));
    EXPECT_TRUE(unchanged_after([](auto& h) { h.status = DocumentStatus::printed_order; }));
    // The link changes when another document joins the customer's chain, which says nothing about
    // this document.
    EXPECT_TRUE(unchanged_after([](auto& h) { h.next_order_record = 9; }));
    EXPECT_FALSE(unchanged_after([](auto& h) { h.comment = "Rush"; }));
    EXPECT_FALSE(unchanged_after([](auto& h) { h.deposit_or_restocking = 50; }));
    EXPECT_FALSE(unchanged_after([](auto& h) { h.status = DocumentStatus::invoice; }));
    // Bytes without a named field count as well.
    EXPECT_FALSE(unchanged_after([](auto& h) { h.reserved.bytes = "x"; }));
    // The allowance for printing runs one way: a printed order that is an order again counts as
    // changed.
    EXPECT_FALSE(is_unchanged({.status = DocumentStatus::printed_order}, {.status = DocumentStatus::order}));

    const auto lines_unchanged_after = [&](auto change) {
        // Works on a copy of the last line as first read, so the link and the other fields stay as
        // they were.
        DocumentLine line = lines.back().fields;
        change(line);
        ivbody.write(lines.back().record, line);
        return lines_unchanged(ivbody, header, lines);
    };
    EXPECT_TRUE(lines_unchanged_after([](auto&) {}));
    EXPECT_FALSE(lines_unchanged_after([](auto& l) { l.description = "Brass"; }));
    EXPECT_FALSE(lines_unchanged_after([](auto& l) { l.mark_free(); }));
    EXPECT_FALSE(lines_unchanged_after([](auto& l) { l.shipped_qty = 1; }));
    // Puts the original line back. Otherwise the shipped quantity from the check before would make
    // the next one pass without the new line.
    lines_unchanged_after([](auto&) {});
    append_lines(ivbody, header, {{.document_number = "7", .item_code = "NON"}});
    // The lines that were read are still the same, but the chain has grown by one.
    EXPECT_FALSE(lines_unchanged(ivbody, header, lines));
}

TEST_F(Documents, NumbersStartAgainAtOne) {
    // A counter that was never set starts at 1.
    EXPECT_EQ(take_order_number(arcusts, ivtop, inserial, 0), 1);
    arcusts.write_header({.next_order_number = 999'998, .gst_registration_number = "R123"});
    EXPECT_EQ(take_order_number(arcusts, ivtop, inserial, 0), 999'998);
    // 999,998 is the last number given out, after which the count returns to 1.
    EXPECT_EQ(take_order_number(arcusts, ivtop, inserial, 0), 1);
    EXPECT_EQ(next_order_number(arcusts), 2);
    // Taking a number must leave the other control fields as they are.
    EXPECT_EQ(arcusts.header().gst_registration_number, "R123");

    arcusts.write_header({.next_order_number = 999'991});
    // A lower limit can be passed in. 999,991 lies above it, so the count starts over early.
    EXPECT_EQ(take_order_number(arcusts, ivtop, inserial, 0, highest_back_order_number), 1);
}

TEST_F(Documents, ACustomerGetsANumberOnlyOnce) {
    const RecordNumber acme = arcusts.append({});
    const RecordNumber bolt = arcusts.append({});
    append_document(ivtop, arcusts, acme, order);
    // A deleted document still occupies its number. The numbers are found whether they are padded
    // on the left or not.
    append_document(ivtop, arcusts, acme, {.status = DocumentStatus::deleted, .order_number = "     8"});
    append_document(ivtop, arcusts, acme,
                    {.status = DocumentStatus::credit_note, .credit_note_number = "     1"});

    // Set back, the counter passes over the numbers that the customer has, and comes round past the last.
    arcusts.write_header({.next_order_number = 7});
    // 7 and 8 belong to this customer already, so 9 is next. The other customer, once the counter
    // is set back, may have 7.
    EXPECT_EQ(take_order_number(arcusts, ivtop, inserial, acme), 9);
    EXPECT_EQ(take_order_number(arcusts, ivtop, inserial, bolt), 10);
    arcusts.write_header({.next_order_number = 7});
    EXPECT_EQ(take_order_number(arcusts, ivtop, inserial, bolt), 7);
    arcusts.write_header({.next_order_number = 999'998});
    append_document(ivtop, arcusts, acme, {.status = DocumentStatus::invoice, .order_number = "999998"});
    // 999,998 is taken, and so is 1, by the credit note. The search passes the end and stops at 2.
    EXPECT_EQ(take_order_number(arcusts, ivtop, inserial, acme), 2);
    EXPECT_EQ(next_order_number(arcusts), 3);
}

// Serial records name their customer by code, so the customers here need codes. Only ACME has to
// skip 7; BOLT may still get it.
TEST_F(Documents, ACustomerDoesNotGetANumberThatItsSerialRecordsName) {
    // The invoice that sold the motor is gone, and its record still names order 7 of ACME.
    const RecordNumber acme = arcusts.append({.customer_code = "ACME"});
    const RecordNumber bolt = arcusts.append({.customer_code = "BOLT"});
    inserial.append({.serial_number = "K1",
                     .customer_code = "ACME",
                     .order_number = "     7",
                     .serial_status = SerialStatus::on_order,
                     .source_code = serial_from_order_entry});
    arcusts.write_header({.next_order_number = 7});
    EXPECT_EQ(take_order_number(arcusts, ivtop, inserial, acme), 8);
    arcusts.write_header({.next_order_number = 7});
    EXPECT_EQ(take_order_number(arcusts, ivtop, inserial, bolt), 7);
}

}  // namespace
}  // namespace torvanek
