#include "documents/slips/packing_totals.h"

#include "documents/invoices/invoice_amounts.h"
#include "library/common/rounding.h"
#include "records/orders/included_tax.h"

namespace torvanek::documents {
namespace {

/// An open order's overall discount on the shipped goods: its percent, else its amount up to the subtotal.
double discount_on(double subtotal, const DocumentHeader& order) {
    if (FNROUNDCVS(order.discount_percent, 2) > 0)
        return cents(FNROUND(order.discount_percent, 5) * subtotal / 100);
    return cents(order.discount_amount) > 0 ? cents(FNMIN(order.discount_amount, subtotal)) : 0;
}

/// An open order's charge and its taxes, each to the cent. A charge taken off takes its taxes off too, as
/// line entry and posting take them.
void add_charge(PackingTotals& totals, const ChargeLine& charge, bool tax2_included, bool tax_on_tax) {
    if (!charge.is_used() || cents(charge.charge_amount) == 0) return;
    const double amount = cents(charge.charge_amount);
    const double tax2_percent = FNROUND(charge.charge_tax2_percent, 5);
    const double tax2 =
        cents(tax2_included ? included_tax(amount, tax2_percent) : tax2_percent / 100 * amount);
    const double tax1_base = tax_on_tax && !tax2_included ? amount + tax2 : amount;
    const double tax1 = cents(FNROUND(charge.charge_tax1_percent, 5) / 100 * tax1_base);

    totals.charges.push_back({charge.charge_account.str(), amount});
    totals.tax2 = cents(totals.tax2 + tax2);
    totals.tax1 = cents(totals.tax1 + tax1);
}

/// Posting has discounted and taxed the document, and its invoice shows those figures. Posting takes a
/// percent off by a factor in single precision, so that a half cent may fall the other way than in a slip's
/// own reckoning: the stored figures are read. Its charges keep their taxes in a form that differs between
/// single and batch posting, and single posting's keeps no included tax, so they are read from the
/// document's totals. A charge taken off counts in that total, so it is listed too, as on the invoice.
void take_invoiced(PackingTotals& totals, const DocumentHeader& invoice, const Firm& firm) {
    for (const ChargeLine& line : invoice.charge_lines) {
        const PostedChargeLine charge = line.posted();
        if (charge.is_used() && cents(charge.charge_amount) != 0)
            totals.charges.push_back({charge.charge_description.trimmed(), cents(charge.charge_amount)});
    }
    const InvoiceAmounts invoiced = amounts_of({.header = invoice, .firm = firm});
    // A credit note's restocking charge is not on the slip, so what is left after the discount keeps it.
    totals.discount = invoiced.discount;
    totals.discounted = invoiced.after_discount();
    totals.tax2 = invoiced.tax2;
    totals.tax1 = invoiced.tax1;
    totals.total = invoiced.total;
}

}  // namespace

PackingTotals packing_totals(const DocumentHeader& order, const DocumentLines& lines, bool tax_on_tax,
                             const Firm& firm) {
    PackingTotals totals;
    for (const auto& [record, line] : lines) {
        if (!line.is_comment())
            totals.subtotal = cents(totals.subtotal + effective_quantity(line, false) * net_unit_value(line));
    }
    if (order.is_posted()) {
        take_invoiced(totals, order, firm);
        return totals;
    }
    totals.discount = discount_on(totals.subtotal, order);
    totals.discounted = totals.subtotal - totals.discount;

    // The taxes come down by the share of the goods that the discount takes off, an amount as a percent does,
    // and that in single precision as posting takes it.
    double after_discount = (100 - FNROUND(order.discount_percent, 5)) / 100;
    if (FNROUNDCVS(order.discount_percent, 2) <= 0 && totals.discount > 0)
        after_discount = static_cast<float>(1 - totals.discount / totals.subtotal);
    totals.tax2 = cents(order.lines_tax2_gross * after_discount);
    totals.tax1 = cents(order.lines_tax1_gross * after_discount);

    const bool included = order.prices_include_tax2();
    for (const ChargeLine& charge : order.charge_lines) add_charge(totals, charge, included, tax_on_tax);

    double total = totals.subtotal - totals.discount + totals.tax1 + (included ? 0 : totals.tax2);
    for (const SlipCharge& charge : totals.charges) total += charge.amount;
    totals.total = cents(total);
    return totals;
}

}  // namespace torvanek::documents
