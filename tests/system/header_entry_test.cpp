/*
 * Types one long keyboard script through the order and credit note menus and checks the document
 * headers that it leaves on file. Script fragments are joined with + into a single session, with
 * an audit of the books after each newly entered document. At the end the statuses are compared in
 * the order in which the records are read.
 */
#include "records/orders/document_header.h"
#include "tests/support/audit.h"
#include "tests/support/sample_station.h"

namespace torvanek {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using HeadersFromTheMenu = SampleTest;

TEST_F(HeadersFromTheMenu, AreEnteredChangedAndDeleted) {
    const Script one_line = {
        {"Are you invoicing jobs", "N"},
        {"Use 'NON' for non stock item.", "CLEAT-6" + enter(2) + "4" + enter(4) + "{esc}"},
        {"Are the entries correct", "Y{esc}"}};
    // The empty answer types nothing, so the audit runs while the customer prompt waits, and the
    // next fragment then answers that same prompt.
    const Script audited = {{"Enter customer code", "", [&] { EXPECT_THAT(audit(station), IsEmpty()); }}};
    const Script order_saved = Script{{"Save order", "2"}} + audited;
    const Script note_saved = Script{{"Save credit note", "1"}} + audited;
    const Script confirmed = {{"Enter division", "{esc}"}, {"Are the entries correct", "Y"}};
    const auto on_file = [&](const std::string& code) {
        return Script{{"Enter customer code", code + "\r"}} + confirmed + one_line;
    };
    const auto added = [&](const std::string& code) {
        return Script{{"Enter customer code", code + "\r"}, {"Customer not on file, add it", "Y"}} +
               confirmed + Script{{"Phone Number", "{esc}Y"}} + one_line;
    };
    const Script open_first = {{"Enter customer code", "ANCHOR\r"}, {"existing   1 orders", "{f4}\r"}};

    work(Script{{main_menu, "1"}} + on_file("ANCHOR") + order_saved + added("NEW1") + order_saved +
         open_first + Script{{"Update order", "1"}} + confirmed +
         Script{{"Wish to update the body", "NN"}, {main_menu, "2"}} + on_file("ANCHOR") + note_saved +
         added("NEW2") + note_saved + open_first +
         Script{{"Delete order", "4"},
                {"want to delete this", "Y"},
                {"Enter customer code", "{esc}"},
                exit_from_menu});

    using enum DocumentStatus;
    std::vector<DocumentStatus> statuses;
    const IVTOP ivtop(station);
    for (const auto& [record, header] : ivtop.all()) statuses.push_back(header.status);
    // The two orders come first, then the two credit notes. The third is deleted because the last
    // open_first runs under menu choice 2, where ANCHOR's one existing document is its credit
    // note.
    EXPECT_THAT(statuses, ElementsAre(order, order, deleted, credit_note));
    EXPECT_THAT(audit(station), IsEmpty());
}

}  // namespace
}  // namespace torvanek
