#include <set>

#include "library/common/rounding.h"
#include "records/items/item_files.h"
#include "records/items/serials.h"
#include "tests/support/audit.h"
#include "tests/support/sample_station.h"

namespace torvanek {
namespace {

using testing::IsEmpty;

enum class Posting { single, one_step, batch };

/// Motors and life jackets of the sample company are sold and taken back by their serial and lot numbers.
struct SerialSales : SampleTest {
    /// `figures` are the keys from the grid of the quantity ordered on.
    static Script line(const std::string& item, const std::string& figures) {
        return {{"Use 'NON' for non stock item.", item + enter(2) + figures}};
    }

    /// As far as the options for the document, and then `option` unless it is empty.
    static Script entered(const std::string& customer, const Script& lines, const std::string& option) {
        const Script options = {{"Overall discount %:", "{esc}"}, {"Do you wish to", option}};
        return Script{{"Enter customer code", customer + "\r"},
                      {"Enter division", "{esc}Y"},
                      {"Are you invoicing jobs", "N"}} +
               lines + Script{{"", "{esc}"}, {"Are the entries correct", "Y"}} +
               (option.empty() ? Script{options.front()} : options);
    }

    /// The option of line entry that goes on to the posting; a batch takes the documents that were saved.
    static std::string option_for(Posting way, bool credit_note = false) {
        switch (way) {
            case Posting::single: return credit_note ? "2" : "5";
            case Posting::one_step: return credit_note ? "3" : "6";
            case Posting::batch: return credit_note ? "1" : "2";
        }
        return "";
    }

    /// With a short line, single posting keeps what is not shipped on `back_order`. A batch takes all the
    /// documents there are to post.
    /// A one-step invoice and a batch name the short lines that they leave unshipped.
    Script posted(Posting way, const std::string& back_order = "", int documents = 1,
                  bool leaves_unshipped = false) const {
        const bool short_line = !back_order.empty();
        const Script kept = short_line ? Script{{"Back ordered to '" + back_order + "'.", " "}} : Script{};
        const Script unshipped =
            short_line || leaves_unshipped ? Script{{"not shipped, no back order made.", " "}} : Script{};
        switch (way) {
            case Posting::single:
                return Script{{"Bank account", enter(10)},
                              {"Correct", "Y"},
                              {"Acct #", "{esc}Y"},
                              {"Wish to post", "Y"}} +
                       Script{{"Print this", "NN"}} + kept + Script{{"Enter customer code", "{esc}"}};
            case Posting::one_step:
                return (short_line ? Script{{"No backorders", " "}} : Script{}) +
                       Script{{"first invoice number?", "\rY"}} + unshipped +
                       Script{{"Will print", "Y"}, {"Ready ", " "}, {"Enter customer code", "{esc}"}};
            case Posting::batch:
                return Script{{"Enter customer code", "{esc}"},
                              {main_menu, "4"},
                              {"No backorders", " " + enter(7) + "Y"}} +
                       unshipped + Script{{"A total of " + std::to_string(documents) + " invoices", " "}};
        }
        return {};
    }

    Item item(const std::string& code) { return find_item_anywhere(ItemFiles(station), code).value().fields; }

    /// What is left of one number, as the grid of a new order counts it.
    double left_of(const std::string& item_code, const std::string& number, const std::string& column = "") {
        const SerialRecords serials = live_serials(INSERIAL(station), item(item_code));
        const SaleDocuments documents{IVTOP(station), CustomerFiles(station), serials};
        return standing_of(serials, documents, number, column, {}).left();
    }

    /// What is left of all the item's numbers together is what is on the shelf and not committed.
    void expect_on_the_shelf(const std::string& item_code) {
        const Item stocked = item(item_code);
        std::set<std::pair<std::string, std::string>> numbers;
        for (const auto& [record, serial] : live_serials(INSERIAL(station), stocked)) {
            if (serial.is_in_stock())
                numbers.emplace(serial.serial_number.trimmed(), serial.grid_column.trimmed());
        }
        double left = 0;
        for (const auto& [number, column] : numbers) left += left_of(item_code, number, column);
        EXPECT_EQ(FNROUND(left, 4), FNROUND(stocked.on_hand() - stocked.committed_qty, 4)) << item_code;
    }

    Script checked(const std::function<void()>& check) {
        return {{"", "", [=, this] {
                     check();
                     expect_on_the_shelf("OUTBOARD-10");
                     expect_on_the_shelf("JACKET");
                     EXPECT_THAT(audit(station), IsEmpty());
                 }}};
    }

    // The grids of a new order: the motors are a list, the jackets come in three sizes by two colours.
    const std::string second_motor = "{down}1{esc}";
    const std::string medium_red = "{down}";
    const Script orders = {{main_menu, "1"}};
    const Script credit_notes = {{main_menu, "2"}};
};

struct SerialNumbers : SerialSales, testing::WithParamInterface<Posting> {};

TEST_P(SerialNumbers, WhatIsSoldLeavesTheShelfAndWhatIsTakenBackReturns) {
    const Posting way = GetParam();
    // K99-60412 is shipped; of ten medium red jackets four are shipped, and the rest are not kept.
    const Script sale =
        orders + entered("GULL",
                         line("OUTBOARD-10", second_motor + "{esc}\r\r") +
                             line("JACKET", medium_red + "10{esc}" + medium_red + "\t4{esc}\r\r"),
                         option_for(way));
    const Script sold = checked([&] {
        EXPECT_EQ(left_of("OUTBOARD-10", "K99-60412"), 0);
        EXPECT_EQ(left_of("OUTBOARD-10", "K99-60411"), 1);
        EXPECT_EQ(left_of("JACKET", "MEDIUM", "RED"), 11);
    });
    // The motor can be ordered but not shipped; eleven jackets are there to ship.
    const Script next_order =
        orders +
        entered("DOCKS",
                line("OUTBOARD-10", second_motor + "{down}1{esc}") +
                    Script{{"K99-60412 has been sold on invoice 5001. Press <space>", " {esc}\r\r"}} +
                    line("JACKET", medium_red + "11{esc}{esc}\r\r"),
                "2") +
        Script{{"Enter customer code", "{esc}"}};
    const Script on_order = checked([&] {
        EXPECT_EQ(left_of("OUTBOARD-10", "K99-60412"), 0);
        EXPECT_EQ(left_of("JACKET", "MEDIUM", "RED"), 0);
    });
    // The motor is taken back by the same way of posting; a batch invoices the second order with it.
    const Script returned =
        credit_notes +
        entered("GULL", line("OUTBOARD-10", second_motor + "{esc}\r\r"), option_for(way, true)) +
        posted(way, "", way == Posting::batch ? 2 : 1, way == Posting::batch);
    const Script back = checked([&] { EXPECT_EQ(left_of("OUTBOARD-10", "K99-60412"), 1); });

    work(sale + posted(way, "  1002") + sold + next_order + on_order + returned + back +
         Script{exit_from_menu});
}

using SerialNumbersAtTwoStations = SerialSales;

TEST_F(SerialNumbersAtTwoStations, ANumberSoldWhileTheClerkChoseItIsNotSaved) {
    const auto other_station_sells_it = [&] {
        TestStation other(folder.path());
        other.play(orders + entered("GULL", line("OUTBOARD-10", second_motor + "{esc}\r\r"), "6") +
                       posted(Posting::one_step) + Script{exit_from_menu},
                   [&] { suite::run_station(other.station, startup(), programs); });
    };
    const Script unsaved = {{"Do you wish to", "2", other_station_sells_it},
                            {"K99-60412 has been sold on invoice 5001.", " "},
                            {"", "{esc}"},
                            {"Are the entries correct", "Y"},
                            {"Overall discount %:", "{esc}"},
                            {"Do you wish to", "7"},
                            {"Deleted Order.", " "},
                            {"Enter customer code", "{esc}"}};
    work(orders + entered("DOCKS", line("OUTBOARD-10", second_motor + "{esc}\r\r"), "") + unsaved +
         checked([&] { EXPECT_EQ(left_of("OUTBOARD-10", "K99-60412"), 0); }) + Script{exit_from_menu});
}

/// What a clerk did once that sold a motor twice or lost one, told from a sale to GULL of K99-60412 by a
/// one-step invoice, 5001, or of K99-60411 as well.
struct SerialMistakes;

struct SerialMistake {
    std::string name;
    std::function<void(SerialMistakes&)> story;
};

void PrintTo(const SerialMistake& mistake, std::ostream* out) {
    *out << mistake.name;
}

struct SerialMistakes : SerialSales, testing::WithParamInterface<SerialMistake> {
    Script sale(const std::string& figures = "{down}1{esc}") const {
        return orders + entered("GULL", line("OUTBOARD-10", figures + "{esc}\r\r"), "6") +
               posted(Posting::one_step);
    }
};

// The motors are K99-60411, K99-60412, K99-60413, K99-60587 and K99-60588, in that order in their grids.
const SerialMistake serial_mistakes[] = {
    {"ATypedQuantityAfterAGridOfNothing",
     [](SerialMistakes& test) {
         // The refused number leaves the grid at nothing, and the quantity shipped is not asked for.
         const Script refused = {{"K99-60412 has been sold on invoice 5001. Press <space>", " {esc}"},
                                 {"Price from inventory base price", "\r\r"}};
         test.work(test.sale() + test.orders +
                   test.entered("DOCKS", test.line("OUTBOARD-10", "{down}1{esc}{down}1\r") + refused, "2") +
                   Script{{"Enter customer code", "{esc}"}} +
                   test.checked([&] { EXPECT_EQ(test.left_of("OUTBOARD-10", "K99-60412"), 0); }) +
                   Script{test.exit_from_menu});
     }},
    {"AClearedGrid",
     [](SerialMistakes& test) {
         // The number offered to ship is cleared, and no motor leaves without it.
         test.work(test.orders + test.entered("DOCKS", test.line("OUTBOARD-10", "1{esc}\t\r{esc}\r\r"), "2") +
                   Script{{"Enter customer code", "{esc}"}} +
                   test.checked([&] { EXPECT_EQ(test.left_of("OUTBOARD-10", "K99-60411"), 1); }) +
                   Script{test.exit_from_menu});
     }},
    {"ALineDeletedAndItsItemEnteredAgain",
     [](SerialMistakes& test) {
         // The credit note gives back K99-60411 alone, on the line entered after the first went.
         const Script lines = test.line("OUTBOARD-10", "{down}1{esc}{esc}\r\r") + Script{{"", "{up}{f6}"}} +
                              test.line("OUTBOARD-10", "1{esc}{esc}\r\r");
         test.work(test.sale("1\r1{esc}") + test.credit_notes + test.entered("GULL", lines, "3") +
                   test.posted(Posting::one_step) + test.checked([&] {
                       EXPECT_EQ(test.left_of("OUTBOARD-10", "K99-60411"), 1);
                       EXPECT_EQ(test.left_of("OUTBOARD-10", "K99-60412"), 0);
                   }) +
                   Script{test.exit_from_menu});
     }},
    {"OneOfTwoLinesOfAnItemDeleted",
     [](SerialMistakes& test) {
         // The first line takes back K99-60412 and the second K99-60411; the first goes, and with it its
         // motor, while the second keeps its own.
         const Script lines = test.line("OUTBOARD-10", "{down}1{esc}{esc}\r\r") +
                              test.line("OUTBOARD-10", "1{esc}{esc}\r\r") + Script{{"", "{up}{up}{f6}"}};
         test.work(test.sale("1\r1{esc}") + test.credit_notes + test.entered("GULL", lines, "3") +
                   test.posted(Posting::one_step) + test.checked([&] {
                       EXPECT_EQ(test.left_of("OUTBOARD-10", "K99-60411"), 1);
                       EXPECT_EQ(test.left_of("OUTBOARD-10", "K99-60412"), 0);
                   }) +
                   Script{test.exit_from_menu});
     }},
    {"ALineInsertedBeforeAnotherOfTheItem",
     [](SerialMistakes& test) {
         // K99-60411 goes on a line, K99-60412 on a line inserted above it, and the line of K99-60411 goes:
         // K99-60412 alone comes back.
         const Script lines = test.line("OUTBOARD-10", "1{esc}{esc}\r\r") + Script{{"", "{up}{f5}"}} +
                              test.line("OUTBOARD-10", "{down}1{esc}{esc}\r\r") + Script{{"", "{f6}"}};
         test.work(test.sale("1\r1{esc}") + test.credit_notes + test.entered("GULL", lines, "3") +
                   test.posted(Posting::one_step) + test.checked([&] {
                       EXPECT_EQ(test.left_of("OUTBOARD-10", "K99-60411"), 0);
                       EXPECT_EQ(test.left_of("OUTBOARD-10", "K99-60412"), 1);
                   }) +
                   Script{test.exit_from_menu});
     }},
    {"ACreditNoteOfANumberNotSoldToTheCustomer",
     [](SerialMistakes& test) {
         // GULL takes back what it bought. DOCKS is credited a motor that it did not buy, returns none, and
         // is not posted.
         const Script gull =
             test.line("OUTBOARD-10", "1\r") +
             Script{{"K99-60411 was not sold to GULL. Press <space>", " {down}1{esc}{esc}\r\r"}};
         const Script docks =
             test.line("OUTBOARD-10", "{down}1\r") +
             Script{{"K99-60412 was not sold to DOCKS. Press <space>", " {esc}1\r{esc}\r\r"}};
         test.work(test.sale() + test.credit_notes + test.entered("GULL", gull, "1") +
                   Script{{"Enter customer code", "{esc}"}} + test.credit_notes +
                   test.entered("DOCKS", docks, "1") + test.posted(Posting::batch) + test.checked([&] {
                       EXPECT_EQ(test.left_of("OUTBOARD-10", "K99-60411"), 1);
                       EXPECT_EQ(test.left_of("OUTBOARD-10", "K99-60412"), 1);
                   }) +
                   Script{test.exit_from_menu});
     }},
    {"ACreditNoteOfANumberTakenBackAlready",
     [](SerialMistakes& test) {
         // GULL has returned the motor that it bought, and a second credit note is told so; its credit is
         // typed, and the motor is on the shelf once.
         const Script returned = test.line("OUTBOARD-10", "{down}1{esc}{esc}\r\r");
         const Script again =
             test.line("OUTBOARD-10", "{down}1\r") +
             Script{{"K99-60412 has been taken back from GULL. Press <space>", " {esc}1\r{esc}\r\r"}};
         test.work(test.sale() + test.credit_notes + test.entered("GULL", returned, "3") +
                   test.posted(Posting::one_step) + test.credit_notes + test.entered("GULL", again, "1") +
                   Script{{"Enter customer code", "{esc}"}} +
                   test.checked([&] { EXPECT_EQ(test.left_of("OUTBOARD-10", "K99-60412"), 1); }) +
                   Script{test.exit_from_menu});
     }},
    {"AnOrderNumberGivenAgain",
     [](SerialMistakes& test) {
         test.work(test.sale("1\r1{esc}") + Script{test.exit_from_menu});
         // ANCHOR's new order takes GULL's number, 1001, and GULL's sale stays whole through its save and
         // its deletion.
         const Script number_set_back = {{"Enter number of desired action", "1"},
                                         {"What is the next available order number?", "\t1001\r"},
                                         {"Do you really want to change number to '1001'", "Y"},
                                         {"Enter number of desired action", "8"}};
         const Script deleted = {{"Enter customer code", "ANCHOR\r"},
                                 {"Enter number, <f3> <f4>", "1001\r"},
                                 {"Do you wish to", "4"},
                                 {"Are you sure you want to delete this", "Y"},
                                 {"Enter customer code", "{esc}"}};
         const auto sold = [&](double third) {
             return test.checked([&, third] {
                 EXPECT_EQ(test.left_of("OUTBOARD-10", "K99-60411"), 0);
                 EXPECT_EQ(test.left_of("OUTBOARD-10", "K99-60412"), 0);
                 EXPECT_EQ(test.left_of("OUTBOARD-10", "K99-60413"), third);
             });
         };
         test.work(number_set_back + test.orders +
                       test.entered("ANCHOR", test.line("OUTBOARD-10", "{down}{down}1{esc}{esc}\r\r"), "2") +
                       Script{{"Enter customer code", "{esc}"}} + sold(0) + test.orders + deleted + sold(1) +
                       Script{test.exit_from_menu},
                   {"--start", "OEMN"});
     }},
    {"ANumberOrderedButNotShipped",
     [](SerialMistakes& test) {
         // DOCKS orders both motors and ships K99-60411 alone. Neither the next order nor the packing slip
         // of its invoice takes that invoice for the one that sold K99-60412.
         const Script next_order =
             test.line("OUTBOARD-10", "{down}1{esc}{down}1\r") +
             Script{{"K99-60412 has been sold on invoice 5001. Press <space>", " {esc}\r\r"}};
         const Script slip = {{test.main_menu, "3", [&] { test.ports.jobs.clear(); }},
                              {"p'I'ck, p'A'ck", "A"},
                              {"delivery to code", "DOCKS\r" + enter(5) + "Y\r"},
                              {"Are the above correct", "Y"},
                              {"Ready ", " "}};
         test.work(test.sale() + test.orders +
                   test.entered("DOCKS", test.line("OUTBOARD-10", "1\r1{esc}{esc}\r\r"), "2") +
                   test.posted(Posting::batch, "", 1, true) + test.orders +
                   test.entered("ANCHOR", next_order, "7") +
                   Script{{"Deleted Order.", " "}, {"Enter customer code", "{esc}"}} + slip +
                   test.checked([&] {
                       EXPECT_THAT(test.ports.printed(), testing::HasSubstr("K99-60411"));
                       EXPECT_THAT(test.ports.printed(), testing::Not(testing::HasSubstr("K99-60412")));
                   }) +
                   Script{test.exit_from_menu});
     }},
};

TEST_P(SerialMistakes, LeaveWhatIsLeftOfEachNumberAsWhatIsOnTheShelf) {
    GetParam().story(*this);
}

INSTANTIATE_TEST_SUITE_P(, SerialMistakes, testing::ValuesIn(serial_mistakes),
                         [](const auto& info) { return info.param.name; });

std::string name_of(const testing::TestParamInfo<Posting>& info) {
    switch (info.param) {
        case Posting::single: return "Single";
        case Posting::one_step: return "OneStep";
        case Posting::batch: return "Batch";
    }
    return "";
}

INSTANTIATE_TEST_SUITE_P(, SerialNumbers, testing::Values(Posting::single, Posting::one_step, Posting::batch),
                         name_of);

}  // namespace
}  // namespace torvanek
