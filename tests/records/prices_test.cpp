/*
 * Checks the two kinds of price tables: special prices, kept as a chain of records for one owner,
 * and quantity breaks, found by division and item. The tests write whole tables and then look at
 * the file itself, to see which records were reused and which were left free. The fixture keeps
 * one update open over both files, and the tests read back what they wrote within it, without a
 * commit.
 */
#include "platform/files/update.h"
#include "platform/number_text.h"
#include "records/prices/price_break.h"
#include "records/prices/special_price.h"
#include "tests/support/test_station.h"

namespace torvanek {
namespace {

using testing::ElementsAre;

struct Prices : EmptyBooksTest {
    /// Saves a table with a row for each letter, and gives the letters of the whole chain: "-" when free.
    std::string save(const char* ship_to, const std::string& letters) {
        std::vector<SpecialPrice> rows;
        for (const char letter : letters) {
            rows.push_back({.ship_to_code = ship_to, .owner_code = "HEAD", .from_item = repeated(letter, 1)});
        }
        // The write returns the head of the chain, which has to be kept for the next call. A head
        // of 0 stands for an owner without a chain.
        first = write_pricing_table(ivspcust, {first, ship_to}, rows);
        std::string chain;
        for (const auto& [record, row] : ivspcust.chain(first, &SpecialPrice::next_record)) {
            chain += row.is_free() ? "-" : row.from_item.trimmed();
        }
        return chain;
    }

    const IVSPCUST ivspcust{station};
    const IVSPITEM ivspitem{station};
    // Declared after the two files because members are initialized in this order and the update is
    // given both.
    Update update{station.files, {ivspcust, ivspitem}};
    RecordNumber first = 0;
};

TEST_F(Prices, TablesOfOneOwnerShareTheFreeRecordsOfItsChain) {
    EXPECT_EQ(save("EAST", "a"), "a");
    EXPECT_EQ(save("WEST", "XY"), "aXY");
    // The letter b takes over the place of a, while c and d are added behind the rows of WEST.
    EXPECT_EQ(save("EAST", "bcd"), "bXYcd");
    EXPECT_EQ(save("WEST", "Z"), "bZ-cd");
    // Free by now are the places of b, Y, c and d. They are filled from the front of the chain,
    // across what WEST gave up, and the last one stays free.
    EXPECT_EQ(save("EAST", "efg"), "eZfg-");
    EXPECT_EQ(read_pricing_table(ivspcust, {first, "EAST"}).size(), 3U);
    // Without a ship-to code the rows of both tables are read: e, Z, f and g.
    EXPECT_EQ(read_pricing_table(ivspcust, {first}).size(), 4U);
    EXPECT_EQ(save("EAST", ""), "-Z---");
    // The head remains record 2 although its own row is free, so Z is still reached through it.
    EXPECT_EQ(first, 2);
}

TEST_F(Prices, ARowCoversItsRangeAndPattern) {
    const SpecialPrice row{"EAST", "HEAD", "01", "><", "A??", "BOLT", "NUT"};
    const std::pair<PricedItem, std::optional<int>> cases[] = {
        {{"EAST", "01", "09", "BOLT", "ABC"}, 2},  {{"EAST", "01", "09", "NUT", "A"}, 2},
        {{{}, "01", "09", "CLAMP", "ABC"}, 2},     {{"WEST", "01", "09", "BOLT", "ABC"}, {}},
        {{"EAST", "02", "09", "BOLT", "ABC"}, {}}, {{"EAST", "01", "09", "NUT2", "ABC"}, {}},
        {{"EAST", "01", "09", "BOLT", "BAC"}, {}},
    };
    for (const auto& [item, wildcards] : cases) EXPECT_EQ(wildcards_if_covered(row, item), wildcards);
}

TEST_F(Prices, TheLastBreakThatIsReachedGivesThePrice) {
    write_break_table(ivspitem, {"><", "BOLT"},
                      {{.break_qty = 10, .break_price = 9}, {.break_qty = 50, .break_price = 8}});
    write_break_table(ivspitem, {"02", "BOLT"}, {{.break_qty = 20, .break_price = 8.50004}});
    EXPECT_EQ(break_price_for(ivspitem, "01", "BOLT", 9), std::nullopt);
    // Division 01 has no table of its own and uses the >< one, where 49 has reached the break at
    // 10 but not the one at 50.
    EXPECT_EQ(break_price_for(ivspitem, "01", "BOLT", 49), 9);
    EXPECT_EQ(break_price_for(ivspitem, "01", "BOLT", 50), 8);
    // The table of division 02 goes before the general one, which would have given 8. The price
    // 8.50004 comes back rounded.
    EXPECT_EQ(break_price_for(ivspitem, "02", "BOLT", 50), 8.5);
    EXPECT_EQ(break_price_for(ivspitem, "02", "NUT", 50), std::nullopt);
}

TEST_F(Prices, BreaksTakeFreeRecordsInFileOrder) {
    const auto save_breaks = [&](const char* item, std::initializer_list<int> quantities) {
        std::vector<PriceBreak> rows;
        for (const int quantity : quantities) rows.push_back({.break_qty = quantity});
        write_break_table(ivspitem, {"01", item}, rows);
        std::vector<int> file;
        // Goes through the file in record order, whichever item owns a row, with 0 for a free
        // record.
        for (const auto& [record, row] : ivspitem.all())
            file.push_back(row.is_free() ? 0 : whole_part(row.break_qty));
        return file;
    };
    save_breaks("BOLT", {1, 2});
    save_breaks("NUT", {10});
    EXPECT_THAT(save_breaks("BOLT", {3}), ElementsAre(3, 0, 10));
    // NUT gets the record that BOLT gave up as well as its own, and a fourth record is added for
    // the 40.
    EXPECT_THAT(save_breaks("NUT", {20, 30, 40}), ElementsAre(3, 20, 30, 40));
    EXPECT_THAT(save_breaks("NUT", {}), ElementsAre(3, 0, 0, 0));
    EXPECT_EQ(read_break_table(ivspitem, {"01", "BOLT"}).size(), 1U);
}

}  // namespace
}  // namespace torvanek
