/*
 * Plays scripted keys against the fields that ask for a range of codes or a single one, and checks
 * which codes they accept and what they leave behind. Tests fill the empty books through `add`,
 * choosing records that a field must skip as well as ones it must take. The answers land in a
 * CodeRange or CodeFilter, which the tests then inspect.
 */
#include "dialogs/selection/code_fields.h"

#include "platform/files/update.h"
#include "records/customers/customer.h"
#include "records/items/item.h"
#include "records/ledger/account.h"
#include "tests/support/test_station.h"

namespace torvanek {
namespace {

struct CodeFields : EmptyBooksTest {
    // The key is passed apart from the record, so that an index can still list a code whose record
    // is marked free.
    template <class File, class Record>
    void add(const File& file, const IndexFile& index, std::string key, const Record& fields) {
        Update update(station.files, {file, index});
        // append on the file gives the record number that the index entry points to, so the entry
        // comes second.
        index.append({std::move(key), file.append(fields)});
        update.commit();
    }

    void add_customers() {
        // ABBEY is billed to MILL and so is no bill-to itself, and ZINC is indexed but marked
        // free. CRANE stands in AROVER alone, so the tests find it only if that index is searched
        // as well as ARINDEX.
        const ARCUSTS arcusts(station);
        add(arcusts, ARINDEX(station), "ABBEY", Customer{"ABBEY", "MILL", "Abbey Depot"});
        add(arcusts, ARINDEX(station), "MILL", Customer{"MILL", "MILL", "Mill Supply"});
        add(arcusts, ARINDEX(station), "ZINC", Customer{"ZINC", free_marker(6), "Gone"});
        add(arcusts, AROVER(station), "CRANE", Customer{"CRANE", "CRANE", "Crane Hire"});
    }

    void add_items() {
        const INVENTOR inventor(station);
        // An item key is the code filled out to 12 characters and then the location. AXLE comes
        // first in the index but is marked free, so it must never start a range.
        add(inventor, INDEX(station), "AXLE        01", Item{free_marker(12), "01", "Gone"});
        add(inventor, INDEX(station), "BOLT        01", Item{"BOLT", "01", "Hex bolt"});
        add(inventor, INDEX(station), "GEAR        02", Item{"GEAR", "02", "Spur gear"});
        add(inventor, INDEX(station), "NUT         02", Item{"NUT", "02", "Wing nut"});
        add(inventor, INDEX(station), "PIN         01", Item{"PIN", "01", "Split pin"});
    }

    /// Asks for a range and confirms it.
    void ask_range(CodeSource source, const Script& script) {
        const auto [first, last] = code_range_fields(screen, std::move(source),
                                                     {.first = {.line = 1, .echo = "Start with '{}'."},
                                                      .last = {.line = 2, .echo = "Stop with '{}'."},
                                                      .refusal = "Not this one."},
                                                     range);
        // The confirming step is added here, so the scripts passed in end with the last field.
        play(script + Script{{"Are the above correct", "Y"}},
             [&, fields = std::vector{first, last}] { return ask_selection(station, fields); });
    }

    SelectionScreen screen{station, "Title", {"From", "To"}};
    CodeRange range;
};

TEST_F(CodeFields, AClearedRangeRunsFromTheFirstToTheLastAcceptableCode) {
    ask_range(bill_to_customers(station), {{"From?", enter(2)}});
    // Two codes of six blanks each.
    EXPECT_EQ(range.first + range.last, blanks(12)) << "without customers";

    add_customers();
    const std::string frame = row(23);
    ask_range(bill_to_customers(station), {{"From?", enter()}, {"Start with 'CRANE'.", enter()}});
    // ABBEY and ZINC sort outside these two, so the range shows that neither was accepted as an
    // end.
    EXPECT_EQ(range.first + range.last, "CRANE MILL  ");
    EXPECT_TRUE(range.all());
    EXPECT_EQ(row(23), frame);

    // Among ship-to customers ABBEY does count, and the range now starts there; ZINC is still left
    // out at the other end.
    ask_range(ship_to_customers(station), {{"From?", "{end}\r"}});
    EXPECT_EQ(range.first + range.last, "ABBEY MILL  ");
}

TEST_F(CodeFields, OnlyAnAcceptableCodeIsTakenAndItIsOfferedAsTheLast) {
    add_customers();
    // Three codes are refused for different reasons: ABBEY is billed to another, ZINC is marked
    // free and NONE is not on file. The N then leads back to the first field, with CRANE and MILL
    // offered as they were answered.
    ask_range(bill_to_customers(station), {{"From?", "{f4}"},
                                           {"[Abbey Depot ", enter()},
                                           {"Not this one.", " \tZINC\r"},
                                           {"Not this one.", " \tNONE{down}"},
                                           {"Not this one.", " \tCRANE\r"},
                                           {"To? CRANE", "{f4}\r"},
                                           {"Are the above correct", "N"},
                                           {"From? CRANE", enter()},
                                           {"To? MILL", enter()}});
    EXPECT_EQ(range.first + range.last, "CRANE MILL  ");
    // These are the same two codes as in the cleared range, yet all() is false because they were
    // chosen. It cannot be used to ask whether a range happens to cover everything.
    EXPECT_FALSE(range.all());
}

TEST_F(CodeFields, AnItemRangeFollowsTheDivision) {
    add_items();
    CodeFilter division;
    ask_range(items_of_division(station, division), {{"From?", enter(2)}});
    EXPECT_EQ(trim(range.first) + "-" + trim(range.last), "BOLT-PIN");

    division.code = "02";
    // BOLT is kept at 01, so under division 02 the typed code leads to the next item there, the
    // spur gear. Enter takes it, and the cleared second field becomes NUT, the last item of that
    // division.
    ask_range(items_of_division(station, division), {{"From?", "BOLT\r"}, {"Spur gear", "\r\t\r"}});
    EXPECT_EQ(trim(range.first) + "-" + trim(range.last), "GEAR-NUT");
}

TEST_F(CodeFields, ASingleCodeIsNamedOrStandsForAll) {
    add_items();
    CodeFilter item;
    const SelectionField field = code_field(
        screen, live_items(station, item_catalogue(station)),
        {.wording = {.line = 1, .echo = "Product '{name}'.", .blank_echo = "All products."}}, item);
    const auto ask = [&](const std::string& keys) {
        play({{"From?", keys}}, [&] { return field(key_enter); });
    };

    // AXLE is marked free and is not taken, so the field is cleared and NUT typed instead.
    ask("AXLE\r\tNUT\r");
    EXPECT_THAT(row(3), testing::HasSubstr("Product 'Wing nut'."));
    ask("\tPIN{esc}");
    // Leaving with escape drops the PIN that was typed, and the filter still holds NUT.
    EXPECT_TRUE(item.admits("NUT") && !item.admits("PIN"));
    // A cleared field stands for all items, so the filter admits PIN after this.
    ask("\t\r");
    EXPECT_THAT(row(3), testing::HasSubstr("All products."));
    EXPECT_TRUE(item.admits("PIN"));
}

TEST_F(CodeFields, AccountsAreLookedUpAtTheCompanysLength) {
    add(GLACCTS(station), GLINDEX(station), "4100", Account{"4100", "Freight"});
    shared.gl_account_length = 4;
    // Only the start of the number is typed, and the lookup offers the account for enter to
    // choose.
    const LookupEntry account = play({{"", "41\r"}, {"Freight", enter()}}, [&] {
        return SPSCROLL(station, account_catalogue(station), {.at = {9, 3}, .description_at = {9, 12}});
    });
    EXPECT_EQ(account.code, "4100");
    // The first record appended to the empty ledger is number 2.
    EXPECT_EQ(account.record, 2);
}

}  // namespace
}  // namespace torvanek
