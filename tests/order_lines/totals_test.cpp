/*
 * Checks taxes, commission, discounts and costs against figures worked out by hand. Lines mostly
 * come from ten_at and headers from taxed, and each test changes the few fields that its rule
 * depends on. No station or file takes part, so every expected figure follows from the arguments
 * in the test itself.
 */
#include "order_lines/rules/totals.h"

#include <gtest/gtest.h>

namespace torvanek::order_lines {
namespace {

/// Ten units that cost 3.00 each.
ItemLine ten_at(double price, const char* tax2_flag = "E") {
    return {{.item_code = "SAW", .ordered_qty = 10, .shipped_qty = 10, .unit_price = price, .unit_cost = 3},
            Item{.tax2_flag = tax2_flag, .tax1_flag = "E"}};
}

DocumentHeader taxed(const char* tax1_code, const char* tax2_code, float tax2_rate = 7) {
    return {.tax1_code = tax1_code, .tax1_rate = 8, .tax2_code = tax2_code, .tax2_rate = tax2_rate};
}

TEST(Totals, TaxesFollowTheCodesAndTheCountry) {
    // The line and the freight each come to 100. In country C the 8% is taken on 107, with the 7%
    // included, which gives 8.56; in B that holds for charges but not for lines, and in U for
    // neither. Code C taxes the line's cost, 10 * 3.00 at 8% = 2.40.
    const struct {
        const char *tax1_code, *tax2_code, *country;
        double lines_tax1, tax2, charges_tax1;
    } cases[] = {{"E", "E", "C", 8.56, 7, 8.56}, {"E", "E", "B", 8, 7, 8.56},   {"E", "E", "U", 8, 7, 8},
                 {"C", "E", "U", 2.4, 7, 8},     {"123", "E", "C", 0, 7, 8.56}, {"E", "I", "C", 8, 0, 8},
                 {"E", "X", "U", 8, 0, 8}};
    const ChargeLine freight = {.charge_amount = 100, .charge_tax1_percent = 8, .charge_tax2_percent = 7};
    for (const auto& [tax1_code, tax2_code, country, lines_tax1, tax2, charges_tax1] : cases) {
        SCOPED_TRACE(std::string(tax1_code) + tax2_code + country);
        const TotalsRules rules = {.country_code = country, .tax_on_tax = true};
        const EntryLineTotals lines = line_totals({ten_at(10)}, taxed(tax1_code, tax2_code), rules);
        EXPECT_DOUBLE_EQ(lines.tax1, lines_tax1);
        EXPECT_EQ(lines.tax2, tax2);
        EXPECT_EQ(charge_totals({freight}, taxed(tax1_code, tax2_code), rules).tax1, charges_tax1);
    }
}

TEST(Totals, AnIncludedTaxIsSoManyPartsIn107) {
    const DocumentHeader header = taxed("E", "I", 5);
    // The amount is 107 + 214 + 10 = 331. At a rate of 5 the divisor is still 107: 107 * 5 / 107 =
    // 5 and 214 * 5 / 107 = 10. The line flagged N adds no tax.
    const EntryLineTotals lines =
        line_totals({ten_at(10.7, "I"), ten_at(21.4, "E"), ten_at(1, "N")}, header, {});
    EXPECT_EQ(lines.amount, 331);
    EXPECT_EQ(lines.tax2_within_included, 5);
    EXPECT_EQ(lines.tax2_within_taxed, 10);
    EXPECT_EQ(charge_totals({{.charge_amount = 107, .charge_tax2_percent = 7}}, header, {}).tax2_included, 7);
}

TEST(Totals, CommissionGoesByThePriceOfOneUnit) {
    // By sales, 10 * 5.00 less 10% is 45, and 3% of that is 1.35. By margin the cost comes off
    // before the division by the pricing unit: (203 - 3) / 100 = 2 a unit, so 20 less 10% is 18
    // and the commission 0.54. A price below cost earns 0, not a negative sum. By amount, the 3 is
    // the commission itself.
    const struct {
        CommissionBasis basis;
        double price, pricing_unit, commission;
    } cases[] = {{CommissionBasis::sales, 5, 1, 1.35},  {CommissionBasis::sales, 500, 100, 1.35},
                 {CommissionBasis::margin, 5, 1, 0.54}, {CommissionBasis::margin, 203, 100, 0.54},
                 {CommissionBasis::margin, 2, 1, 0},    {CommissionBasis::amount, 5, 100, 3},
                 {CommissionBasis::none, 5, 1, 0}};
    for (const auto& [basis, price, pricing_unit, commission] : cases) {
        ItemLine sold = ten_at(price);
        sold.line.discount_percent = 10;
        sold.line.commission_percent = 3;
        sold.line.price_multiplier = pricing_unit;
        EXPECT_EQ(line_totals({sold}, {}, {.commission = basis}).commission, commission) << price;
    }
    // Markup is measured on the cost: 1.50 on 3.00 is 50%.
    EXPECT_EQ(markup_percent(ten_at(4.5).line, false), 50);
}

TEST(Totals, TheDiscountScalesTheLinesButNotTheCharges) {
    const EntryLineTotals lines = {.amount = 200, .tax1 = 16, .tax2 = 14};
    const EntryChargeTotals charges = {.amount = 10, .tax1 = 0.8, .tax2 = 0.7};
    // The factor gives 170 + 11.90 + 13.60, and the charges add their 11.50 unscaled, 207 in all.
    EXPECT_EQ(footer_of(lines, 0.85F, 50, charges), (Footer{12.6, 14.4, 207}));
    // With a factor of 0 the discount of 50 counts: 150 of 200 is 0.75, so tax2 is 14 * 0.75 +
    // 0.70 = 11.20.
    EXPECT_EQ(footer_of(lines, 0, 50, charges), (Footer{11.2, 12.8, 184}));
    // With no line amount there is no ratio to form, so the tax stays whole and the 50 is not
    // taken off.
    EXPECT_EQ(footer_of({.tax1 = 2}, 0, 50, {}), (Footer{0, 2, 2}));
    // The footer takes the discount off taxes already in cents: 278.685 is 278.69, and 2% off that 273.12,
    // where 2% off 278.685 itself would be 273.11. The total is 98% of 5345.69, with 120.00 of freight
    // at 5.5%.
    EXPECT_EQ(footer_of({.amount = 5067, .tax1 = 278.685}, 0.98F, 0, {.amount = 120, .tax1 = 6.6}),
              (Footer{0, 279.72, 5365.38}));
    EXPECT_EQ(balance_after(100, lines, {.percent = 15}, charges), 307);
    // A discount given as an amount leaves the lines' taxes whole here: 100 + 150 + 30 + 11.50 =
    // 291.50.
    EXPECT_EQ(balance_after(100, lines, {.amount = 50}, charges), 291.5);
}

TEST(Totals, TheCostUsesUpTheOlderLayerFirst) {
    ItemLine sold = ten_at(9);
    sold.item = Item{.layer_a_cost = 2, .layer_a_qty = 5, .layer_b_cost = 3, .layer_b_qty = 10};
    // Eight units take 5 at 2 and 3 at 3, 19 / 8 = 2.375, stored as 2.38. The last pass leaves 4
    // shipped for the check after the loop.
    for (const auto& [shipped, cost] : {std::pair{8, 2.38}, {4, 2}}) {
        sold.line.shipped_qty = shipped;
        EXPECT_EQ(stored_cost(sold, false), cost);
    }
    // 2.5 is the plain mean of the two layer costs; weighted by quantity it would be 40 / 15,
    // about 2.67.
    EXPECT_EQ(stored_cost(sold, true), 2.5);
    // An item without layers falls back on the line's own unit cost.
    sold.item = Item{};
    sold.line.unit_cost = 250;
    EXPECT_EQ(stored_cost(sold, false), 250);
    // The 10 is not spread over all 8 units, which would give 1.25.
    EXPECT_EQ(entered_cost({{5, 2}, {0, 3}}, 8), 2);
}

}  // namespace
}  // namespace torvanek::order_lines
