#include "posting/calculation/figures.h"

#include "posting/calculation/charge_pass.h"
#include "posting/calculation/distribution.h"
#include "posting/calculation/line_pass.h"

namespace torvanek::posting {
namespace {

/// An overall discount or restocking charge as a percent of the lines' total, whether it was given as a
/// percent or as an amount.
double percent_of(const Reduction& reduction, double total) {
    const double percent = FNROUND(reduction.percent, 4);
    if (percent > 0) return total == 0 ? percent : FNROUND(percent * total / 100, 4) / total * 100;
    return total > 0 ? FNROUND(reduction.amount, 4) / total * 100 : 0;
}

/// The share that a percent off leaves, in single precision, as posting multiplies by it.
float factor_leaving(double percent) {
    return Single((100 - percent) / 100);
}

Factors factors_of(const Sale& sale) {
    const double total = lines_amount(sale);
    const double restocking = percent_of(sale.answers.restocking.value_or(Reduction{}), total);
    return {.discount = factor_leaving(percent_of(sale.answers.discount, total)),
            .restocking = factor_leaving(restocking),
            .restocking_percent = restocking,
            .exchange = exchange_factor(sale.header, sale.country_code, sale.exchange_rate)};
}

}  // namespace

Figures calculate(const Sale& sale) {
    Figures figures{.factors = factors_of(sale)};
    figures.lines = line_pass(sale, figures.factors);
    figures.charges = charge_pass(sale, figures.factors);

    figures.taxes = figures.lines.taxes;
    figures.taxes.add(figures.charges.taxes);
    const double subtotal = cents(figures.lines.line_total + figures.charges.charges_total);
    figures.document_total = cents(subtotal + figures.taxes.tax2_added + figures.taxes.tax1);
    figures.sales_total = cents(figures.lines.line_total + figures.charges.sales_charges);
    // An invoice for nothing leaves the bank, and so the deposit, alone.
    const bool uses_deposit = sale.rules.records_payments && figures.document_total != 0;
    figures.payment = cents(figures.document_total - (uses_deposit ? sale.deposit() : 0));

    figures.distribution = build_distribution(sale, figures);
    return figures;
}

double lines_amount(const Sale& sale) {
    double total = 0;
    for (const SaleLine& sold : sale.lines) {
        if (!sold.line.is_comment()) add_cents(total, sale.amount(sold.line));
    }
    return total;
}

}  // namespace torvanek::posting
