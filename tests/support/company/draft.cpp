/*
 * Builds a test document in memory: lines are added one at a time, and the header's totals are
 * then worked out in two stages. Each add fills a line from the item files and feeds running tax
 * bases and a running commission, which total_as_entered turns into header figures.
 * total_as_posted then applies the overall discount and sums the document. The header has to be
 * settled before the first add, because lines read its division, tax1 code and document type. Both
 * stages add to amounts already in the header, so each is run once, in that order.
 */
#include "tests/support/company/draft.h"

#include "library/common/rounding.h"
#include "library/lookup/division_lists.h"
#include "records/items/cost_layers.h"
#include "records/orders/included_tax.h"

namespace torvanek {

// The commission rows are read once, for the salesrep in the header passed in. Changing
// header.salesrep_code later leaves the rates and the basis as they were.
Draft::Draft(Station& station, const DocumentHeader& adjusted)
    : header(adjusted),
      station_(station),
      items_(station),
      commission_rows_(commission_rows(ARSALREP(station), adjusted.salesrep_code)) {}

void Draft::add(const NewLine& wanted) {
    DocumentLine line{.document_number = header.number(),
                      .job_code = wanted.job,
                      .customer_code = header.customer_code,
                      .item_code = wanted.item,
                      .location = items_.stock_location(header.division),
                      .ordered_qty = wanted.ordered,
                      .shipped_qty = wanted.shipped.value_or(wanted.ordered),
                      .discount_percent = wanted.discount,
                      .conversion_factor = wanted.conversion_factor,
                      .total_multiplier = wanted.total_multiplier};

    Item item;
    if (line.is_non_stock()) item = {.tax2_flag = "E", .tax1_flag = "E"};
    // A record on file replaces the whole item, flags included, so the "E" flags set above last
    // just for a non-stock code that is not found.
    if (const auto found = find_item(items_, line.item_code, line.location)) item = found->fields;
    const auto rate = commission_row(commission_rows_, item.product_line);

    line.description = wanted.description.empty() ? item.description.str() : wanted.description;
    line.unit_of_measure = item.unit_of_measure;
    line.unit_price = wanted.price.value_or(item.list_price);
    line.price_multiplier = wanted.price_multiplier.value_or(item.pricing_unit());
    // Needs the quantities already in the line, since the blend depends on them. The argument of
    // value_or is evaluated first, so the blend is computed even when a cost is given.
    line.unit_cost = wanted.cost.value_or(
        blended_cost(cost_layers(item), effective_quantity(line, header.is_credit_note())));
    if (!line.is_comment()) {
        line.commission_percent = wanted.commission.value_or(rate ? rate->commission_percent.value() : 0);
        line.extension = line_extension(line, header.is_credit_note());
        // Has to run before the push_back, which stores a copy: add_to_totals also writes the
        // line's tax2_base.
        add_to_totals(line, item);
    }
    lines.push_back(line);
}

void Draft::add_to_totals(DocumentLine& line, const Item& item) {
    const double quantity = effective_quantity(line, header.is_credit_note());
    const double amount = FNROUND(quantity * net_unit_value(line), 4);
    const double unit_cost = line.unit_cost / pricing_unit(line);

    if (item.tax2_flag == "E") line.tax2_base = amount;
    if (item.tax2_flag == "E") tax2_added_base_ += amount;
    if (item.tax2_flag == "I") tax2_included_base_ += amount;
    if (item.tax1_flag == "E" && header.tax1_code == "E") tax1_base_ += amount;
    // Code "C" taxes cost instead of selling price, with the unit cost rounded to cents before it
    // is multiplied: 3 units at 1.2345 give 3 * 1.23 = 3.69, not 3.7035.
    if (item.tax1_flag == "E" && header.tax1_code == "C")
        tax1_base_ += FNROUND(quantity * FNROUND(unit_cost, 2), 4);

    const double share = line.commission_percent / 100.0;
    // The line discount lowers the cost as well as the price. With 10 units at cost 6, a 10%
    // discount and an amount of 90, the cost counts as 54 and the margin is 36, so a 5% share is
    // 1.80.
    const double margin = amount - quantity * unit_cost * (100 - line.discount_percent) / 100;
    // The basis comes from the salesrep's last row, whichever row gave the line its rate. Under
    // the amount basis the percent field is taken as money, so 5 adds 5.00 for the line.
    switch (commission_basis(commission_rows_.empty() ? 0 : commission_rows_.back().method())) {
        case CommissionBasis::sales: commission_ += amount * share; break;
        case CommissionBasis::margin: commission_ += margin * share; break;
        case CommissionBasis::amount: commission_ += line.commission_percent; break;
        case CommissionBasis::none: break;
    }
    // Rounds and floors the running total after each line, so line order matters: 5.00, then
    // -8.00, then 3.00 ends at 3.00, not 0.
    commission_ = FNMAX(FNROUND(commission_, 2), 0);
}

void Draft::total_as_entered() {
    double added_tax2 = 0;
    // When prices include tax2, the tax is extracted from both bases and added_tax2 stays 0, so
    // tax1 is not charged on it a second time.
    if (header.prices_include_tax2()) {
        header.lines_tax2_gross = FNROUND(included_tax(tax2_added_base_, header.tax2_rate), 4);
        header.lines_tax2_included = FNROUND(included_tax(tax2_included_base_, header.tax2_rate), 4);
    } else if (header.tax2_code == "E") {
        added_tax2 = FNROUND(header.tax2_rate * tax2_added_base_ / 100, 4);
        header.lines_tax2_gross = added_tax2;
    }
    if (header.tax1_code == "E" || header.tax1_code == "C") {
        const bool lines_tax_on_tax = station_.shared.country_code == "C";
        header.lines_tax1_gross = tax1_on(tax1_base_, lines_tax_on_tax ? added_tax2 : 0, header.tax1_rate);
    }
    header.commission_total = commission_;
    total_charges();
}

void Draft::total_charges() {
    for (ChargeLine& charge : header.charge_lines) {
        if (!charge.is_used()) {
            charge = {};
            continue;
        }
        // Blanks are filled from the header, while an unused charge has been reset to an empty one
        // above.
        if (charge.charge_division.blank()) charge.charge_division = header.division;
        if (charge.charge_profit_center.blank()) charge.charge_profit_center = header.profit_center;

        const bool included = header.prices_include_tax2();
        const double tax2 = FNROUND(included ? included_tax(charge.charge_amount, charge.charge_tax2_percent)
                                             : charge.charge_amount * charge.charge_tax2_percent / 100,
                                    4);
        const double tax1 = tax1_on(charge.charge_amount, included ? 0 : tax2, charge.charge_tax1_percent);
        header.charges_tax2 = FNROUND(header.charges_tax2 + tax2, 4);
        header.charges_tax1 = FNROUND(header.charges_tax1 + tax1, 4);
    }
}

double Draft::tax1_on(double amount, double added_tax2, double rate) const {
    const auto* division = find_division(station_.shared, header.division, header.profit_center);
    // Tax1 is charged on tax2 as well when the division asks for it: 100 with 7 of tax2 at 8%
    // gives 8.56, otherwise 8.00. A division that is not found counts as no.
    const bool tax_on_tax =
        division != nullptr && division->tax_on_tax == "Y" && station_.shared.country_code != "U";
    return (amount + (tax_on_tax ? added_tax2 : 0)) * rate / 100;
}

void Draft::total_as_posted() {
    const auto discounted = [&](double gross) {
        return FNROUND(gross * (100 - header.discount_percent) / 100, 2);
    };
    // Rounds after each line, so the subtotal is a sum held to cents throughout.
    for (const DocumentLine& line : lines)
        header.lines_subtotal = FNROUND(header.lines_subtotal + line.extension, 2);
    header.lines_discounted = discounted(header.lines_subtotal);
    // The discount is taken off the tax itself, not off its base: at 10%, a gross tax of 8.00
    // becomes 7.20. Charges and their taxes are not discounted.
    header.lines_tax1 = discounted(header.lines_tax1_gross);
    header.lines_tax2 =
        discounted(header.prices_include_tax2() ? header.lines_tax2_included : header.lines_tax2_gross);
    header.charges_tax1 = FNROUND(header.charges_tax1, 2);
    header.charges_tax2 = FNROUND(header.charges_tax2, 2);

    for (ChargeLine& charge : header.charge_lines) {
        const auto found = find_account(GLINDEX(station_), GLACCTS(station_), charge.charge_account);
        const Account account = found ? found->fields : Account{};
        header.charges_total += charge.charge_amount;
        charge = ChargeLine::holding({account.description, charge.charge_amount, charge.charge_tax1_percent,
                                      charge.charge_tax2_percent, account.account_flag});
    }

    // Included tax2 is already inside the amounts, so it is left out here. Otherwise 100 of lines,
    // 10 of charges, 8.80 of tax1 and 7.70 of tax2 total 126.50.
    const double added_tax2 = header.prices_include_tax2() ? 0 : header.lines_tax2 + header.charges_tax2;
    header.document_total = FNROUND(
        header.lines_discounted + header.charges_total + header.lines_tax1 + header.charges_tax1 + added_tax2,
        2);
}

}  // namespace torvanek
