/*
 * Checks the pricing rules on values built in memory, with no company or files behind them.
 * `quote_for` takes the price tables and a request for a line, and returns a price with its
 * message and, where there is one, a discount. The helpers supply one item, one customer type and
 * special price rows that fit it, so that each case states just what differs.
 * `overall_discount_percent` is tested apart, as it works on amounts and not on a line.
 */
#include "order_lines/rules/prices.h"

#include <gtest/gtest.h>

namespace torvanek::order_lines {
namespace {

// The base price is 10. Each level is a price and the quantity it starts at: 9 from 10 pieces, 5
// from 50. The two levels of zeros offer no price.
const Item saw = {.product_line = "HW1", .list_price = 10, .levels = {{{9, 10}, {5, 50}, {0, 0}, {0, 0}}}};

PriceRequest new_saws(float ordered) {
    return {.line = {.item_code = "SAW", .ordered_qty = ordered, .shipped_qty = ordered},
            .item = saw,
            .ship_to_code = "DEPOT",
            .location = "01",
            .profit_center = "01",
            .new_item = true};
}

// The base discount is 2%, rising to 4% at 100 and to 6% at 500.
CustomerType type_of(const char* method, const char* level = "0") {
    return {"Trade", method, 2, {{{100, 4}, {500, 6}}}, level};
}

/// A row for every item and place, with the fields that are given.
Numbered<SpecialPrice> row(SpecialPrice fields) {
    // Blank fields become patterns that fit anything, while a given value such as X or HW? stays
    // and narrows the row.
    if (fields.ship_to_code.blank()) fields.ship_to_code = "><><><";
    if (fields.product_line_pattern.blank()) fields.product_line_pattern = "???";
    fields.division = fields.profit_center = "><";
    fields.to_item = "ZZZ";
    return {.fields = fields};
}

// A missing discount counts as 0 here, so a test that must tell the two apart looks at `discount`
// itself.
double percent_of(const Quote& quote) {
    return quote.discount.value_or(Offer{}).value;
}

TEST(Prices, EachMethodHasItsPriceAndDiscount) {
    // Method 1 ignores the level. Levels 3 and 9 fall back to level 2, the last one with a price.
    // Methods 3 and 7 choose by quantity, so 49 pieces cost 9 and 50 cost 5. Method 4 takes its
    // percent from the amount: 11 x 9 = 99 stays at 2%, 10 x 10 = 100 gets 4% and 56 x 9 = 504
    // gets 6%. A blank method gives no price and no message.
    const struct {
        const char *method, *level;
        float ordered;
        Offer price;
        double percent;
    } cases[] = {{"1", "2", 50, {10, "Price from inventory base price."}, 0},
                 {"2", "3", 1, {5, "Price from inventory level 2."}, 2},
                 {"3", "0", 9, {10, "Price from inventory base price."}, 2},
                 {"3", "0", 49, {9, "Price from inventory level 1."}, 2},
                 {"3", "0", 50, {5, "Price from inventory level 2."}, 2},
                 {"4", "1", 11, {9, "Price from inventory level 1."}, 2},
                 {"4", "0", 10, {10, "Price from inventory base price."}, 4},
                 {"4", "1", 56, {9, "Price from inventory level 1."}, 6},
                 {"5", "9", 1, {5, "Price from inventory level 2."}, 0},
                 {"6", "0", 1, {10, "Price from inventory base price."}, 0},
                 {"7", "0", 10, {9, "Price from inventory level 1."}, 0},
                 {" ", "1", 1, {0, ""}, 0}};
    for (const auto& [method, level, ordered, price, percent] : cases) {
        const Quote quote = quote_for({.type = type_of(method, level)}, new_saws(ordered));
        EXPECT_EQ(quote.price, price) << method << ": " << quote.price.message;
        EXPECT_EQ(percent_of(quote), percent) << method;
    }
}

TEST(Prices, ALineReachesATierByItsAmountNotByItsPricePerHundred) {
    // 1000 pieces at 10 per hundred come to 100, which just reaches the 4% tier. Without the
    // division they would count as 10,000 and get 6%.
    PriceRequest request = new_saws(1000);
    request.line.price_multiplier = 100;
    EXPECT_EQ(percent_of(quote_for({.type = type_of("4")}, request)), 4);
}

TEST(Prices, SpecialPricesOverrideTheType) {
    const auto quoted = row({.special_price = 7});
    const struct {
        PriceTables tables;
        Offer price;
        double percent;
    } cases[] = {
        {{.break_price = 8}, {8, "Price from special inventory."}, 2},
        {{.break_price = 8, .customer_rows = {quoted}}, {7, "Price from quoted customer."}, 0},
        {{.customer_rows = {quoted, row({.special_price = 6})}}, {6, "Price from quoted customer."}, 0},
        {{.customer_rows = {row({.product_line_pattern = "HW?", .special_price = 6}), quoted}},
         {6, "Price from quoted customer."},
         0},
        {{.customer_rows = {quoted, row({.product_line_pattern = "HW?", .price_level = "1"})},
          .type_rows = {quoted}},
         {9, "Price from inventory level 1."},
         0},
        {{.customer_rows = {row({.minimum_qty = 100, .special_price = 1}),
                            row({.ship_to_code = "X", .special_price = 1})}},
         {10, "Price from inventory base price."},
         2},
        {{.customer_rows = {row({.special_price = 1.5, .discount_amount = 2})}},
         {0, "Price from quoted customer after $2 discount."},
         0},
        {{.customer_rows = {row({.discount_percent = 12})}, .type_rows = {row({.discount_percent = 3})}},
         {10, "Price from inventory level base price."},
         12},
        {{.customer_rows = {row({.discount_percent = 12})},
          .type_rows = {row({.ship_to_code = "X", .discount_amount = 0.5})}},
         {9.5, "Price from inventory level base price after $.5 discount."},
         0}};
    // Each case is copied, because the type is filled in here and the table is constant.
    for (auto [tables, price, percent] : cases) {
        tables.type = type_of("2");
        const Quote quote = quote_for(tables, new_saws(99));
        EXPECT_EQ(quote.price, price) << price.message << " is " << quote.price.message;
        EXPECT_EQ(percent_of(quote), percent) << price.message;
    }
}

TEST(Prices, ANewQuantityRepricesOnlyByBreaksAndCustomerPrices) {
    // The line already has a price of 11, which stands until the quantity changes. Then method 3
    // gives 5 for 50 pieces and the customer row gives 7, but method 2 with a break price of 8
    // leaves 11 alone.
    PriceRequest request = new_saws(50);
    request.new_item = false;
    request.line.unit_price = 11;
    EXPECT_EQ(quote_for({.type = type_of("3")}, request).price.value, 11);
    request.quantity_changed = true;
    EXPECT_EQ(quote_for({.type = type_of("3")}, request).price.value, 5);
    EXPECT_FALSE(quote_for({.type = type_of("3")}, request).discount);
    EXPECT_EQ(quote_for({.type = type_of("2"), .break_price = 8}, request).price.value, 11);
    EXPECT_EQ(quote_for({.customer_rows = {row({.special_price = 7})}}, request).price.value, 7);
}

TEST(Prices, TheOverallDiscountNeedsMoreThanATiersThreshold) {
    // Method 5 goes by the first amount and method 6 by the second. Exactly 100 stays at 2% and
    // 100.01 gets 4%, unlike the line discount, which is reached at 100. An empty second amount
    // leaves method 6 at its base 2%, and method 4 gives no overall discount.
    EXPECT_EQ(overall_discount_percent(type_of("5"), 100, 900), 2);
    EXPECT_EQ(overall_discount_percent(type_of("5"), 100.01, 900), 4);
    EXPECT_EQ(overall_discount_percent(type_of("6"), 100, 900), 6);
    EXPECT_EQ(overall_discount_percent(type_of("6"), 900, {}), 2);
    EXPECT_EQ(overall_discount_percent(type_of("4"), 900, 900), 0);
}

}  // namespace
}  // namespace torvanek::order_lines
