/*
 * Adds up a sale's lines in one pass, each line's amount, cost, commission and product-line share
 * going into one running PostingLineTotals, and then scales the sums. The order of the closing
 * steps matters: the restocking charge is a percent of the total that the overall discount has
 * already lowered, and conversion comes last and touches the commission only. The product-line
 * rows do not wait for those steps, since each line enters its row already multiplied by both
 * factors.
 */
#include "posting/calculation/line_pass.h"

#include "posting/calculation/product_line_rows.h"
#include "posting/calculation/stock.h"

namespace torvanek::posting {
namespace {

/// The sales rep's percent for the line's product line, at the tier that its discount or its markup reaches.
double commission_rate(const Sale& sale, const SaleLine& sold, float discount_factor) {
    const DocumentLine& line = sold.line;
    const Text<3> product_line = sold.item ? sold.item->fields.product_line : Text<3>();
    const auto row = line.is_non_stock() ? non_stock_commission_row(sale.commission_rows)
                                         : commission_row(sale.commission_rows, product_line);
    if (!row) return 0;

    // The line's discount and the overall one compound. With 10 percent on the line and a factor
    // of 0.95, 1 - 0.9 * 0.95 is 0.145, so 14.5 percent chooses the tier. A negative line
    // discount, or a factor above 1, counts as no discount.
    const double line_factor = 1 - FNMAX(FNROUND(line.discount_percent, 4), 0) / 100;
    const Single discount_percent = FNROUND(1 - line_factor * FNMIN(discount_factor, 1), 4) * 100;
    const double unit_cost = cents(line.unit_cost);
    const double markup = unit_cost > 0 ? FNROUND((sale.amount(line) - unit_cost) / unit_cost * 100, 4) : 0;
    return tiered_commission(*row, discount_percent, markup);
}

/// The commission that posting books for a line. Line entry's figure, saved with the order, is its own
/// (`order_lines/rules/totals.cpp: saved_commission`) and is not read here.
double booked_commission(const Sale& sale, const SaleLine& sold, float discount_factor, double cost) {
    // The last of the rep's rows decides the method for every line; a rep without rows has method
    // 0.
    const int method = sale.commission_rows.empty() ? 0 : sale.commission_rows.back().method();
    const bool looks_up = sale.rules.looks_up_commission;
    const double own_figure = sold.line.commission_percent;
    const auto percent = [&](int decimals) {
        return looks_up ? commission_rate(sale, sold, discount_factor) : FNROUND(own_figure, decimals);
    };

    // The basis is the line after the overall discount but before any restocking charge.
    const double discounted = cents(sale.amount(sold.line) * discount_factor);
    // Tested ahead of the switch, so that the flag overrides whatever basis method 7 has
    // otherwise.
    if (method == 7 && sale.method_7_is_percentage) return percent(4) * discounted / 100;
    switch (commission_basis(method)) {
        case CommissionBasis::sales: return percent(2) * discounted / 100;
        // A line sold under cost gives a negative commission: 80.00 less a cost of 100.00, at 5
        // percent, is -1.00.
        case CommissionBasis::margin: return (discounted - cost) * percent(2) / 100;
        case CommissionBasis::amount: return looks_up ? own_figure : cents(own_figure);
        case CommissionBasis::none: break;
    }
    return 0;
}

void add_line(const Sale& sale, const Factors& factors, const SaleLine& sold, PostingLineTotals& totals) {
    const DocumentLine& line = sold.line;
    const double amount = sale.amount(line);
    const double cost = line_cost(line, sale.shipped(line));
    ++totals.count;
    totals.gross_line_total = FNROUND(totals.gross_line_total + amount, sale.rules.amount_decimals);
    totals.commission_total += booked_commission(sale, sold, factors.discount, cost);
    add_cents(line.is_non_stock() ? totals.nonstock_cost_total : totals.stock_cost_total, cost);

    const ProductLineRows rows(sale.accounts, sale.header, sale.rules);
    const auto place = sold.item ? rows.row_for(sold.item->fields.product_line) : rows.default_row();
    // By now the line is in the totals, so one that finds no row is missing from the rows alone.
    if (!place) return;
    RowTotals& row = totals.rows.at(*place);
    const double net = amount * factors.restocking * factors.discount;
    // Only the sum so far is rounded here, so without rounds_each_sale a row can end with more
    // than four decimals from its last line.
    row.sales = FNROUND(row.sales, 4) + (sale.rules.rounds_each_sale ? cents(net) : net);
    if (!line.is_non_stock()) add_cents(row.cost, cost);
}

/// The taxes are those that line entry left in the header.
void apply_discount(const DocumentHeader& header, float factor, PostingLineTotals& totals) {
    // The header has one second-tax figure, and this flag decides which field gets it. At a factor
    // of 0.9, a tax of 7.00 becomes 6.30 in either tax2_included or tax2_added, and the other
    // stays 0.
    const bool included = header.prices_include_tax2();
    totals.gross_tax2_added = included ? 0 : header.lines_tax2_gross.value();
    totals.line_total = cents(totals.gross_line_total * factor);
    totals.taxes = {.tax1 = cents(header.lines_tax1_gross * factor),
                    .tax2_added = cents(totals.gross_tax2_added * factor),
                    .tax2_included = included ? cents(header.lines_tax2_gross * factor) : 0};
    totals.tax2_included_amount = cents(header.lines_tax2_included * factor);
}

/// A restocking charge takes its percent off the lines' total and off each of their taxes.
void apply_restocking(double percent, PostingLineTotals& totals) {
    const auto share = [&](double amount) { return cents(percent * amount / 100); };
    // Taken before the loop lowers line_total. At 15 percent, a total of 200.00 gives a charge of
    // 30.00 and leaves 170.00.
    totals.restocking_charge = share(totals.line_total);
    Taxes& taxes = totals.taxes;
    for (double* amount : {&totals.line_total, &taxes.tax1, &taxes.tax2_added, &taxes.tax2_included})
        add_cents(*amount, -share(*amount));
}

}  // namespace

PostingLineTotals line_pass(const Sale& sale, const Factors& factors) {
    PostingLineTotals totals;
    // Sized before the loop, because add_line reaches a row by its place with at(), which throws
    // beyond the end.
    totals.rows.resize(sale.accounts.product_line_rows.size());
    for (const SaleLine& sold : sale.lines) {
        if (!sold.line.is_comment()) add_line(sale, factors, sold, totals);
    }
    apply_discount(sale.header, factors.discount, totals);
    apply_restocking(factors.restocking_percent, totals);
    // The factor is what conversion adds, not a rate: at 0.25, a commission of 100.00 becomes
    // 125.00.
    if (sale.rules.converts_profit_figures)
        totals.commission_total += cents(totals.commission_total * factors.exchange);
    return totals;
}

}  // namespace torvanek::posting
