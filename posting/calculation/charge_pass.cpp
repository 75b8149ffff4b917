/*
 * Computes the exchange and taxes of each charge in the sale's answers and sums them in one pass.
 * `taxes` totals what was computed, while `booked_as_tax` totals what goes to the tax accounts,
 * including charges made directly to one of them. `each` keeps the single figures in the order of
 * the answers.
 */
#include "posting/calculation/charge_pass.h"

#include "records/orders/included_tax.h"

namespace torvanek::posting {
namespace {

/// Single and batch posting reach different countries (`PostingRules::charge_tax_on_tax`).
bool bears_tax_on_tax(const Sale& sale) {
    return first_tax_on_second(sale.tax_on_tax, sale.country_code, sale.rules.charge_tax_on_tax);
}

/// A charge's second tax, added or included, and its first tax, each to the cent.
Taxes taxes_on(const Sale& sale, const ChargeLine& line, double amount) {
    Taxes taxes;
    const double tax2_percent = FNROUND(line.charge_tax2_percent, 4);
    if (sale.header.prices_include_tax2()) {
        taxes.tax2_included = cents(included_tax(amount, tax2_percent));
    } else {
        taxes.tax2_added = cents(amount * tax2_percent / 100);
    }
    // With 100.00, a second tax of 10% and a first tax of 5%, the second tax is 10.00 and the
    // first 5.00, or 5.50 on 110.00 where tax bears on tax. An included second tax adds nothing
    // here, since the amount already holds it.
    const double taxed = bears_tax_on_tax(sale) ? amount + taxes.tax2_added : amount;
    taxes.tax1 = cents(taxed * FNROUND(line.charge_tax1_percent, 4) / 100);
    return taxes;
}

/// A charge to a tax account is more of that tax; any other charge is booked with its taxes.
void book(const Sale& sale, const ChargeFigures& figures, PostingChargeTotals& totals) {
    const double amount = sale.rules.converts_profit_figures ? figures.converted : figures.amount;
    const Text<6>& account = figures.charge.line.charge_account;
    Taxes& booked = totals.booked_as_tax;
    // The second tax is tested first, so it takes the charge if both taxes share one account.
    if (account == sale.accounts.tax2) {
        add_cents(sale.header.prices_include_tax2() ? booked.tax2_included : booked.tax2_added,
                  amount + figures.taxes.tax2());
    } else if (account == sale.accounts.tax1) {
        add_cents(booked.tax1, amount + figures.taxes.tax1);
    } else {
        add_cents(totals.other_charges, amount);
        booked.add(figures.taxes);
    }
}

}  // namespace

PostingChargeTotals charge_pass(const Sale& sale, const Factors& factors) {
    PostingChargeTotals totals;
    for (const Charge& charge : sale.answers.charges) {
        const double amount = FNROUND(charge.line.charge_amount, sale.rules.amount_decimals);
        // The exchange is an addition to the amount: 80.00 at a factor of 0.25 gives 20.00, and
        // 100.00 converted.
        const double exchange = cents(amount * factors.exchange);
        const ChargeFigures figures{charge, amount, amount + exchange, taxes_on(sale, charge.line, amount)};

        add_cents(totals.charges_total, amount);
        add_cents(totals.charges_converted, figures.converted);
        totals.exchange += exchange;
        totals.taxes.add(figures.taxes);
        // Sums converted amounts whatever `converts_profit_figures` says; that rule affects only
        // `book`.
        if (charge.counts_as_sales()) add_cents(totals.sales_charges, figures.converted);
        book(sale, figures, totals);
        totals.each.push_back(figures);
    }
    return totals;
}

}  // namespace torvanek::posting
