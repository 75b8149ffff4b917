/*
 * Turns the lines and charges of an order into the totals saved with it, and takes the overall
 * discount off them. The lines' tax bases are summed first and taxed once at the header's rates,
 * while a charge is taxed by itself at its own two rates. On both paths the second tax is worked
 * out before the first, which may be levied on it. The footer then works from figures already
 * rounded to the cent, the balance from the totals as they are.
 */
#include "order_lines/rules/totals.h"

#include "library/common/rounding.h"
#include "records/figure_limits.h"
#include "records/orders/included_tax.h"
#include "records/orders/tax_on_tax.h"

namespace torvanek::order_lines {
namespace {

/// Taxes and their bases are kept to four decimals until posting.
void add_tax(double& sum, double amount) {
    // The running sum is rounded as well, not just the amount, so stray binary digits do not build
    // up over many lines.
    sum = FNROUND(sum + amount, 4);
}

double percent_in(const Single& field) {
    return FNROUND(field, 4);
}

/// The commission that line entry shows and saves with the order. Posting works out and books its own
/// (`posting/calculation/line_pass.cpp: booked_commission`).
double saved_commission(const DocumentLine& line, const TotalsRules& rules) {
    const double commission = percent_in(line.commission_percent);
    // An effective quantity of 10 with 10 percent off, 5 percent commission and a pricing unit of
    // 1 gives 10 * 90 * 5 / 10000 = 0.45. At a price of 20.00 that is 9.00 on sales, and with a
    // cost of 12.00 it is 3.60 on margin.
    const double share = effective_quantity(line, rules.credit_note) *
                         (100 - percent_in(line.discount_percent)) * commission /
                         (10000 * pricing_unit(line));
    switch (rules.commission) {
        case CommissionBasis::none: break;
        case CommissionBasis::sales: return share * line.unit_price;
        case CommissionBasis::margin: return share * (line.unit_price - line.unit_cost);
        // On this basis the percent field holds a plain amount, so quantity and discount do not
        // count.
        case CommissionBasis::amount: return commission;
    }
    return 0;
}

/// The lines' taxes on their bases at the header's rates: the second, added or included, then the first.
void levy_taxes(EntryLineTotals& totals, const TaxBases& bases, const DocumentHeader& header,
                const TotalsRules& rules) {
    // `tax2` stays 0 on this branch, so the first tax below finds nothing of the second to add to
    // its base.
    if (header.prices_include_tax2()) {
        totals.tax2_within_taxed = FNROUND(included_tax(bases.tax2_added, percent_in(header.tax2_rate)), 4);
        totals.tax2_within_included =
            FNROUND(included_tax(bases.tax2_included, percent_in(header.tax2_rate)), 4);
    } else if (header.tax2_code == "E") {
        totals.tax2 = FNROUND(percent_in(header.tax2_rate) * bases.tax2_added / 100, 4);
    }
    if (header.tax1_code == "E" || header.tax1_code == "C") {
        // The lines' reach is narrower than the charges' below; `TaxOnTaxReach` names every program's.
        const bool on_tax2 = first_tax_on_second(rules.tax_on_tax, rules.country_code, TaxOnTaxReach::canada);
        // With a base of 200, a second tax of 10 and a rate of 8 percent this is 16.80 with tax on
        // tax, and 16.00 without.
        totals.tax1 = (bases.tax1 + (on_tax2 ? totals.tax2 : 0)) * percent_in(header.tax1_rate) / 100;
    }
}

}  // namespace

EntryLineTotals line_totals(const std::vector<ItemLine>& lines, const DocumentHeader& header,
                            const TotalsRules& rules) {
    EntryLineTotals totals;
    TaxBases all;
    for (const ItemLine& sold : lines) {
        const DocumentLine& line = sold.line;
        if (line.is_comment()) continue;
        // The floor of 0 applies after each line, so the order of the lines matters: -5 and then 8
        // give 8, but 8 and then -5 give 3.
        totals.commission = FNMAX(cents(totals.commission + saved_commission(line, rules)), 0);
        totals.amount = subtotal_with(totals.amount, line, rules.credit_note);
        totals.extensions = cents(totals.extensions + line_extension(line, rules.credit_note));
        const TaxBases bases = tax_bases(sold, header.tax1_code, rules.credit_note);
        add_tax(all.tax1, bases.tax1);
        add_tax(all.tax2_added, bases.tax2_added);
        add_tax(all.tax2_included, bases.tax2_included);
    }
    levy_taxes(totals, all, header, rules);
    return totals;
}

EntryChargeTotals charge_totals(const std::vector<ChargeLine>& charges, const DocumentHeader& header,
                                const TotalsRules& rules) {
    const bool on_tax2 = first_tax_on_second(rules.tax_on_tax, rules.country_code, TaxOnTaxReach::all_but_us);
    const bool included = header.prices_include_tax2();
    EntryChargeTotals totals;
    for (const ChargeLine& charge : charges) {
        const double amount = charge.charge_amount;
        const double rate2 = percent_in(charge.charge_tax2_percent);
        const double tax2 = included ? 0 : FNROUND(rate2 * amount / 100, 4);
        totals.amount = cents(totals.amount + amount);
        add_tax(totals.tax2, tax2);
        // Tax inside the amount is kept apart from `tax2`, because the balance and the footer add
        // `tax2` to the amount and would count it twice.
        add_tax(totals.tax2_included, included ? included_tax(amount, rate2) : 0);
        add_tax(totals.tax1,
                FNROUND((amount + (on_tax2 ? tax2 : 0)) * percent_in(charge.charge_tax1_percent) / 100, 4));
    }
    return totals;
}

OverallDiscount discount_of(const DocumentHeader& header) {
    return {percent_in(header.discount_percent), cents(header.discount_amount)};
}

OverallDiscount fitting(const OverallDiscount& discount, double subtotal) {
    // An amount that does not fit is dropped to 0, not lowered to the limit.
    const bool fits = discount_amount_limits(subtotal).admit(discount.amount);
    return {discount.percent, fits ? discount.amount : 0};
}

double balance_after(double balance, const EntryLineTotals& lines, const OverallDiscount& discount,
                     const EntryChargeTotals& charges) {
    const double gross = lines.amount + lines.tax2 + lines.tax1;
    // The discount works on the lines and their taxes only; the charges are added after it. With
    // lines of 100 and taxes of 10, 10 percent leaves 99.
    const double net =
        discount.percent > 0 ? cents(gross * (100 - discount.percent) / 100) : gross - discount.amount;
    return cents(balance + net + charges.amount + charges.tax2 + charges.tax1);
}

Footer footer_of(const EntryLineTotals& lines, float discount_factor, double discount_amount,
                 const EntryChargeTotals& charges) {
    const double gross = cents(lines.amount) + cents(lines.tax2) + cents(lines.tax1);
    float factor = 1;
    if (discount_factor > 0) {
        factor = discount_factor;
    } else if (discount_amount > 0 && cents(gross) != 0 && lines.amount != 0) {
        // The amount becomes the share of the line amount that is left, so the taxes shrink with
        // it: 10 off 100 gives 0.9, and a tax of 5.00 shows as 4.50. The test for zero above
        // guards this division.
        factor = static_cast<float>(1 - discount_amount / lines.amount);
    }
    const double charges_tax2 = cents(charges.tax2);
    const double charges_tax1 = cents(charges.tax1);
    return {.tax2 = cents(cents(factor * cents(lines.tax2)) + charges_tax2),
            .tax1 = cents(cents(factor * cents(lines.tax1)) + charges_tax1),
            .total = cents(cents(factor * gross) + cents(charges.amount) + charges_tax2 + charges_tax1)};
}

}  // namespace torvanek::order_lines
