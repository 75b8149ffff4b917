#include "records/orders/document_header.h"
#include "tests/support/audit.h"
#include "tests/support/sample_station.h"

namespace torvanek {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using HeadersFromTheMenu = SampleTest;

TEST_F(HeadersFromTheMenu, AreEnteredChangedAndDeleted) {
    programs["OELN"] = [](Station& at) -> Handover {
        EXPECT_THAT(audit(at), IsEmpty());
        return {"OEHD"};
    };
    const Script confirmed = {{"Enter division", "{esc}"}, {"Are the entries correct", "Y"}};
    const auto on_file = [&](const std::string& code) {
        return Script{{"Enter customer code", code + "\r"}} + confirmed;
    };
    const auto added = [&](const std::string& code) {
        return Script{{"Enter customer code", code + "\r"}, {"Customer not on file, add it", "Y"}} +
               confirmed + Script{{"Phone Number", "{esc}Y"}};
    };
    const Script open_first = {{"Enter customer code", "ANCHOR\r"}, {"existing   1 orders", "{f4}\r"}};

    work(Script{{main_menu, "1"}} + on_file("ANCHOR") + added("NEW1") + open_first +
         Script{{"Update order", "1"}} + confirmed +
         Script{{"Wish to update the body", "NN"}, {main_menu, "2"}} + on_file("ANCHOR") + added("NEW2") +
         open_first + Script{{"Delete order", "4Y"}, {"Enter customer code", "{esc}"}, exit_from_menu});

    using enum DocumentStatus;
    std::vector<DocumentStatus> statuses;
    const IVTOP ivtop(station);
    for (const auto& [record, header] : ivtop.all()) statuses.push_back(header.status);
    EXPECT_THAT(statuses, ElementsAre(order, order, deleted, credit_note));
    EXPECT_THAT(audit(station), IsEmpty());
}

}  // namespace
}  // namespace torvanek
