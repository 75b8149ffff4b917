/*
 * Checks the arithmetic that document lines rest on: quantities and extensions, included tax,
 * stock commitments, layered costs, wildcard lookup and sales commission. The tests build small
 * values in memory and call the rule functions directly, without opening data files. Rules with
 * several branches are run from a table of cases through one loop, so a new case is a new row. The
 * expected figures are already rounded, which makes the rounding part of what is checked.
 */
#include <gtest/gtest.h>

#include "records/customers/sales_rep.h"
#include "records/items/commitments.h"
#include "records/items/cost_layers.h"
#include "records/orders/included_tax.h"
#include "records/wildcards.h"

namespace torvanek {
namespace {

TEST(LineRules, QuantityAndExtension) {
    // A credit note counts the ordered quantity, other lines the shipped one. A conversion factor
    // multiplies it, 2 × 12 = 24, and the total multiplier is then ignored; without a factor the
    // total multiplier replaces the quantity, giving 7.
    const struct {
        DocumentLine line;
        bool credit_note;
        double quantity, extension;
    } cases[] = {
        {{.ordered_qty = 10, .shipped_qty = 4, .unit_price = 5}, false, 4, 20},
        {{.ordered_qty = 10, .shipped_qty = 4, .unit_price = 5}, true, 10, 50},
        {{.shipped_qty = 1, .unit_price = 9.96, .discount_percent = 10}, false, 1, 8.96},
        {{.shipped_qty = 250, .unit_price = 12.5, .price_multiplier = 100}, false, 250, 31.25},
        {{.shipped_qty = 2, .unit_price = 1, .conversion_factor = 12, .total_multiplier = 7}, false, 24, 24},
        {{.shipped_qty = 2, .unit_price = 1, .total_multiplier = 7}, false, 7, 7},
        {{.shipped_qty = 2.3, .unit_price = 1.05}, false, 2.3, 2.42},
        {{.shipped_qty = -2.3, .unit_price = 1.05}, false, -2.3, -2.42},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(effective_quantity(c.line, c.credit_note), c.quantity);
        // The price multiplier divides, so 250 at 12.50 per 100 come to 31.25. Cents are rounded
        // with halves away from zero: 2.3 × 1.05 = 2.415 gives 2.42, and -2.42 for the negative
        // quantity.
        EXPECT_DOUBLE_EQ(line_extension(c.line, c.credit_note), c.extension);
    }
}

TEST(LineRules, IncludedTaxKeepsItsDivisorAtAnyRate) {
    EXPECT_DOUBLE_EQ(included_tax(107, 7), 7);
    // The divisor is still 107 at 5 percent: 107 × 5 / 107 = 5, where dividing by 105 would give
    // 5.10.
    EXPECT_DOUBLE_EQ(included_tax(107, 5), 5);
}

TEST(LineRules, ACommitmentIsReleasedAsItWasMade) {
    const struct {
        DocumentLine line;
        float committed, backordered;
    } cases[] = {
        {{.ordered_qty = 10, .shipped_qty = 4}, 4, 6},
        {{.ordered_qty = 3, .shipped_qty = 5}, 5, 0},
        {{.ordered_qty = 2, .shipped_qty = 1, .conversion_factor = 12}, 12, 12},
        {{.ordered_qty = 2, .shipped_qty = 1, .total_multiplier = 7}, 7, 0},
        {{.ordered_qty = 0.3, .shipped_qty = 0.1}, 0.1F, 0.2F},
    };
    for (const auto& c : cases) {
        Item item;
        commit(item, commitment_of(c.line));
        EXPECT_EQ(item.committed_qty, c.committed);
        EXPECT_EQ(item.backordered_qty, c.backordered);
        // The same line must yield the same commitment again, because the float fields have to
        // return to exactly 0, even from 0.1 and 0.2.
        release(item, commitment_of(c.line));
        EXPECT_EQ(item.committed_qty, 0);
        EXPECT_EQ(item.backordered_qty, 0);
    }
}

TEST(LineRules, OnlyTheCommittedQuantityHasAFloor) {
    Item item{.committed_qty = 3};
    release(item, {.committed = 5, .backordered = 2});
    EXPECT_EQ(item.committed_qty, 0);
    EXPECT_EQ(item.backordered_qty, -2);
}

TEST(LineRules, CostUsesUpTheOlderLayerFirst) {
    const struct {
        CostLayers layers;
        double quantity, blended, average;
    } cases[] = {
        {{{5, 2}, {10, 3}}, 8, 2.38, 2.67},      {{{10, 5}, {20, 6}}, 15, 5.33, 5.67},
        {{{5, 2.125}, {10, 3}}, 5, 2.125, 2.71}, {{{2.3F, 2.125}, {0, 0}}, 2.3, 2.125, 2.13},
        {{{0, 2.125}, {0, 3}}, 8, 2.125, 2.13},  {{{-2, 2}, {10, 3}}, 0, 2, 3.25},
    };
    for (const auto& c : cases) {
        // For 8 out of 5 at 2 and 10 at 3 the blend is (5 × 2 + 3 × 3) / 8 = 2.375, rounded to
        // 2.38. A quantity within the older layer keeps that layer's cost unrounded, hence 2.125.
        // 2.3F is slightly less than the double 2.3, yet must still cover it.
        EXPECT_DOUBLE_EQ(blended_cost(c.layers, c.quantity), c.blended);
        EXPECT_DOUBLE_EQ(average_cost(c.layers), c.average);
    }
}

TEST(LineRules, TheFewestWildcardsWin) {
    const std::vector<std::string> rows{"???", "A??", "?B?", "AB?", "XYZ", "XYZ", ""};
    const auto best = [&](std::string_view code) {
        return best_match(rows, code, [](const std::string& row) { return row; }) - rows.data();
    };
    EXPECT_EQ(best("ABC"), 3);
    EXPECT_EQ(best("ZB "), 2);
    EXPECT_EQ(best("QQQ"), 0);
    // Two rows match without a wildcard, and the later one is taken.
    EXPECT_EQ(best("XYZ"), 5);
    EXPECT_EQ(wildcards_in_match("A??", "BAA"), std::nullopt);
}

TEST(LineRules, OfEquallyGoodCommissionRowsTheFirstApplies) {
    const std::vector<SalesRep> rows{{.product_line_pattern = "A??", .commission_percent = 1},
                                     {.product_line_pattern = "?B?", .commission_percent = 2}};
    // Both patterns match with two wildcards, so their order in the table decides.
    EXPECT_EQ(commission_row(rows, "ABC").value().commission_percent, 1);
    EXPECT_FALSE(commission_row(rows, "XYZ"));
    EXPECT_FALSE(non_stock_commission_row(rows));
}

TEST(LineRules, CommissionTiers) {
    const struct {
        const char* method;
        float discount;
        double markup;
        float percent;
    } cases[] = {
        {"1", 25, 0, 5}, {"2", 10.1F, 99, 5}, {"2", 11, 0, 4},   {"5", 21, 0, 3},
        {"3", 31, 0, 0}, {"6", 99, 10, 5},    {"6", 0, 10.1, 4}, {"7", 0, 31, 3},
    };
    for (const auto& c : cases) {
        const SalesRep row{
            .commission_method = c.method, .commission_percent = 5, .tiers = {{{10.1, 4}, {20, 3}, {30, 0}}}};
        // Methods 1, 2, 3 and 5 are tried on the discount, 6 and 7 on the markup. A discount equal
        // to the limit of 10.1 still earns the full 5 percent, while a markup of 10.1 already
        // moves to 4.
        EXPECT_EQ(tiered_commission(row, c.discount, c.markup), c.percent) << c.method << ' ' << c.discount;
    }
}

}  // namespace
}  // namespace torvanek
