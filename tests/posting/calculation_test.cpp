/*
 * Checks the posting figures by building small sales in memory and comparing unit costs, stock
 * layers, commissions, taxes and ledger entries with amounts worked out by hand. A test starts
 * from a sale made for one of two rule sets, adds lines or charges, and runs the calculation,
 * while the cost and stock tests call their functions directly. Many cases run under both the
 * single and the batch rules, because the two round, pick rates and match rows differently.
 * Expected entries are compared in order, so a change in posting order fails as surely as a wrong
 * amount.
 */
#include <gtest/gtest.h>

#include "posting/calculation/figures.h"
#include "posting/calculation/stock.h"

namespace torvanek::posting {
namespace {

using Entries = std::vector<std::pair<std::string, double>>;

Sale sale_under(const PostingRules& rules) {
    return {
        .rules = rules,
        .header = {.status = DocumentStatus::order, .division = "01", .profit_center = "01", .currency = "C"},
        .accounts = {.banks = {"BANK"},
                     .receivables = "AR",
                     .tax1 = "PST",
                     .tax2 = "GST",
                     .inventory = "STOCK",
                     .exchange = "FX",
                     .product_line_rows = {{"???", "SALES", "COST"}}}};
}

/// Without a product line, the item is not on file.
void add_line(Sale& sale, DocumentLine line, const std::string& product_line = "HW") {
    if (line.item_code.blank()) line.item_code = "BOLT";
    sale.lines.push_back({.line = line});
    if (!product_line.empty()) sale.lines.back().item = {2, {.product_line = product_line}};
}

// The taxes are percentages: 100 with 8 and 7 bears 8.00 and 7.00. The account sits in division
// and profit centre 01, like the sale's header.
void add_charge(Sale& sale, const std::string& account, double amount, float tax1 = 0, float tax2 = 0,
                const std::string& flag = "") {
    sale.answers.charges.push_back({{account, "01", "01", amount, tax1, tax2}, "", flag});
}

// Calculates afresh on each call, so a test can alter the sale and ask again. Rounding to four
// places lets the amounts be compared exactly.
Entries entries_of(const Sale& sale) {
    Entries entries;
    for (const DistributionLine& line : calculate(sale).distribution.lines)
        entries.emplace_back(line.key.account_number.trimmed(), FNROUND(line.amount, 4));
    return entries;
}

// Takes quantity before cost for each layer, the reverse of the fields below; a swapped pair would
// still compile.
Item item_with(float a_quantity, double a_cost, float b_quantity, double b_cost) {
    return {
        .layer_a_cost = a_cost, .layer_a_qty = a_quantity, .layer_b_cost = b_cost, .layer_b_qty = b_quantity};
}

// Shipping 15 takes 10 at 5 and 5 at 6, so 80 / 15 gives 5.33. A newer layer without a cost leaves
// the price at 5, and a multiplier of 20 turns one shipped into 20 units, 110 / 20 = 5.5. With no
// layer cost the line's own cost serves. Batch rules round the blended cost but keep 1.2345 and
// 2.3456 whole.
TEST(UnitCost, UsesUpTheOlderLayerFirst) {
    const struct {
        Item item;
        DocumentLine line;
        double single, batch;
    } cases[] = {{item_with(10, 5, 20, 6), {.shipped_qty = 15}, 5.33, 5.33},
                 {item_with(10, 5, 20, 6), {.shipped_qty = 10}, 5, 5},
                 {item_with(10, 5, 20, 0), {.shipped_qty = 15}, 5, 5},
                 {item_with(10, 5, 20, 6), {.shipped_qty = 1, .total_multiplier = 20}, 5.5, 5.5},
                 {item_with(10, 1.2345, 0, 0), {.shipped_qty = 15}, 1.23, 1.2345},
                 {item_with(10, 0, 0, 0), {.shipped_qty = 1, .unit_cost = 2.3456}, 2.35, 2.3456}};
    for (const auto& [item, line, single, batch] : cases) {
        EXPECT_EQ(posted_unit_cost(sale_under(single_rules), line, item), single);
        EXPECT_EQ(posted_unit_cost(sale_under(batch_rules), line, item), batch);
    }
}

// The price multiplier divides: 250 x 6 / 100 = 15. A conversion factor takes the place of the
// total multiplier, 2 x 12 x 6 = 144, and without one the multiplier counts, 2 x 5 x 6 = 30.
TEST(LineCost, FollowsTheQuantityThatMoves) {
    EXPECT_EQ(line_cost({.item_code = "A", .price_multiplier = 100, .unit_cost = 6}, 250), 15);
    EXPECT_EQ(
        line_cost({.item_code = "A", .conversion_factor = 12, .unit_cost = 6, .total_multiplier = 5}, 2),
        144);
    EXPECT_EQ(line_cost({.item_code = "A", .unit_cost = 6, .total_multiplier = 5}, 2), 30);
}

TEST(Stock, TheNewerLayerMovesUpWhenTheOlderIsUsedUp) {
    using Layers = std::vector<double>;
    // Shipping exactly 10 already moves the newer layer up. Shipping 33 of the 30 on hand leaves
    // -3 at the last cost, so the shortage stays visible.
    const std::pair<float, Layers> cases[] = {
        {4, {6, 5, 20, 6}}, {10, {20, 6, 0, 0}}, {15, {15, 6, 0, 0}}, {33, {-3, 6, 0, 0}}};
    for (const auto& [shipped, layers] : cases) {
        Item item = item_with(10, 5, 20, 6);
        move_stock(sale_under(single_rules), {.shipped_qty = shipped}, item);
        EXPECT_EQ((Layers{item.layer_a_qty, item.layer_a_cost, item.layer_b_qty, item.layer_b_cost}), layers);
        EXPECT_EQ(item.committed_qty, 0);
    }
    // A service item keeps no stock, so its layer stays at 0 instead of falling to -4.
    Item service{.item_type = "S"};
    move_stock(sale_under(single_rules), {.shipped_qty = 4}, service);
    EXPECT_EQ(service.layer_a_qty, 0);
}

// Single rules pay 4% of 200 = 8 by method 2 and 4% of the 80 margin = 3.2 by method 5. Batch
// rules use the line's rate rounded to 3.13, giving 6.26 and 2.504. Methods 6 and 7 pay the line's
// figure as an amount, unless 7 is a percentage; batch then leaves 3.125 unrounded, for 6.25.
TEST(Commission, GoesByTheRepsMethod) {
    // The line comes to 200.00 after its own 10%, and costs 2 x 12 x 50.00 / 10 = 120.00. The rep's 5% is
    // 4% above a discount of 8%; the line itself carries 3.125.
    const struct {
        const char* method;
        bool method_7_is_percentage;
        double single, batch;
    } cases[] = {{"1", false, 0, 0},       {"2", false, 8, 6.26},     {"5", false, 3.2, 2.504},
                 {"6", true, 3.125, 3.13}, {"7", false, 3.125, 3.13}, {"7", true, 8, 6.25}};
    for (const auto& [method, percentage, single, batch] : cases) {
        for (const auto& [rules, expected] :
             {std::pair(single_rules, single), std::pair(batch_rules, batch)}) {
            Sale sale = sale_under(rules);
            sale.method_7_is_percentage = percentage;
            sale.commission_rows = {{"JS", "", method, "???", 1}, {"JS", "", method, "H??", 5, {{{8, 4}}}}};
            add_line(sale, {.shipped_qty = 2,
                            .discount_percent = 10,
                            .price_multiplier = 10,
                            .conversion_factor = 12,
                            .extension = 200,
                            .unit_cost = 50,
                            .commission_percent = 3.125});
            EXPECT_DOUBLE_EQ(calculate(sale).lines.commission_total, expected) << "method " << method;
        }
    }
}

// A discount of exactly 15 doesn't pass the tier, so 10% of 100 is paid. Another 20 off the sale
// passes it and also shrinks the base: 5% of 80 = 4.
TEST(Commission, TheTierCountsBothDiscountsAndMustBePassed) {
    Sale sale = sale_under(single_rules);
    sale.commission_rows = {{"JS", "", "2", "???", 10, {{{15, 5}}}}};
    add_line(sale, {.discount_percent = 15, .extension = 100});
    EXPECT_EQ(calculate(sale).lines.commission_total, 10);
    sale.answers.discount.amount = 20;
    EXPECT_EQ(calculate(sale).lines.commission_total, 4);
}

// Where tax bears on tax, the 8% is taken on 107 and gives 8.56; otherwise on 100.
TEST(Charges, BearTaxOnTaxByCountry) {
    const struct {
        const char* country;
        double single, batch;
    } cases[] = {{"C", 8.56, 8.56}, {"B", 8.56, 8}, {"U", 8, 8}};
    for (const auto& [country, single, batch] : cases) {
        for (const auto& [rules, expected] :
             {std::pair(single_rules, single), std::pair(batch_rules, batch)}) {
            Sale sale = sale_under(rules);
            sale.country_code = country;
            sale.tax_on_tax = true;
            add_charge(sale, "FRT", 100, 8, 7);
            EXPECT_DOUBLE_EQ(calculate(sale).document_total, 107 + expected) << country;
        }
    }
}

// Tax 1 is the 3 charged to PST plus 8 on the freight; tax 2 is 2 plus 7. The "S" flag puts the
// 100 into sales.
TEST(Charges, ToATaxAccountAreTaxInTheProfitRecordAndFlaggedOnesAreSales) {
    Sale sale = sale_under(single_rules);
    add_charge(sale, "PST", 3);
    add_charge(sale, "GST", 2);
    add_charge(sale, "FRT", 100, 8, 7, "S");
    const Figures figures = calculate(sale);
    EXPECT_EQ(figures.charges.booked_as_tax.tax1, 11);
    EXPECT_EQ(figures.charges.booked_as_tax.tax2(), 9);
    EXPECT_EQ(figures.charges.other_charges, 100);
    EXPECT_EQ(figures.sales_total, 100);
}

// With no lines, the 107 charge gives up its 7 and the untaxed 10 stays whole. With lines, the 21
// comes off sales as 14 and 7, while the line posted to 210150 keeps its 50.
TEST(IncludedTax, ComesOffTheSalesOnceOrOffChargesThatStandAlone) {
    Sale sale = sale_under(single_rules);
    sale.header.tax2_code = "I";
    add_charge(sale, "FRT", 107, 0, 7);
    add_charge(sale, "PACK", 10);
    EXPECT_EQ(entries_of(sale), (Entries{{"FRT", -100}, {"PACK", -10}, {"AR", 117}, {"GST", -7}}));

    sale.answers.charges.clear();
    sale.accounts.product_line_rows = {
        {"???", "SALES", "COST"}, {"SVC", "LABOUR", "COST"}, {"DEP", "210150", "COST"}};
    sale.header.lines_tax2_gross = 21;
    add_line(sale, {.extension = 214});
    add_line(sale, {.extension = 107}, "SVC");
    add_line(sale, {.extension = 50}, "DEP");
    EXPECT_EQ(entries_of(sale),
              (Entries{{"AR", 371}, {"GST", -21}, {"SALES", -200}, {"LABOUR", -100}, {"210150", -50}}));
}

TEST(Rows, ALineThatNoneMatchesGoesToTheDefaultRowAndOnlyABatchCrossesProfitCentres) {
    for (const auto& [rules, account] : {std::pair(single_rules, "OTHER"), std::pair(batch_rules, "SALES")}) {
        Sale sale = sale_under(rules);
        // The HW row belongs to profit centre 02 and the sale to 01, so single rules fall through
        // to the row with the blank product line.
        sale.accounts.product_line_rows = {{"HW", "SALES", "COST", "02"}, {"", "OTHER", "COST"}};
        add_line(sale, {.extension = 10});
        EXPECT_EQ(entries_of(sale), (Entries{{"AR", 10}, {account, -10}}));

        sale.lines.clear();
        add_line(sale, {.shipped_qty = 1, .extension = 10, .unit_cost = 6}, "XYZ");
        add_line(sale, {.shipped_qty = 1, .extension = 5, .unit_cost = 2}, "");
        EXPECT_EQ(entries_of(sale), (Entries{{"AR", 15}, {"STOCK", -8}, {"OTHER", -15}, {"COST", 8}}));
    }
}

// Twenty lines of 8.964 round to 179.20, 0.08 short of 179.28; half a cent a line allows 0.10, so
// SALES takes the difference.
TEST(Rounding, IsAbsorbedUpToFiveCentsOrHalfACentALine) {
    Sale sale = sale_under(single_rules);
    sale.answers.discount.percent = 10;
    for (int line = 0; line < 20; ++line) add_line(sale, {.extension = 9.96});
    EXPECT_EQ(entries_of(sale), (Entries{{"AR", 179.28}, {"SALES", -179.28}}));

    for (const auto& [unbooked_tax, sales] : {std::pair(0.05, -10.05), std::pair(0.06, -10.0)}) {
        // A fresh sale is needed, since the twenty lines would raise the limit to 0.10 and absorb
        // the 0.06 too.
        sale = sale_under(single_rules);
        sale.accounts.tax1.clear();
        sale.header.lines_tax1_gross = unbooked_tax;
        add_line(sale, {.extension = 10});
        EXPECT_EQ(entries_of(sale).back().second, sales);
    }
}

}  // namespace
}  // namespace torvanek::posting
