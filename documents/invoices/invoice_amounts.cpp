/*
 * Turns the stored totals of a posted document into the rounded figures printed below its details.
 * `early_payment` starts from the same figures, so both agree.
 */
#include "documents/invoices/invoice_amounts.h"

#include "library/common/rounding.h"

namespace torvanek::documents {

double InvoiceAmounts::balance() const {
    return FNROUND(total - deposit, 2);
}

double InvoiceAmounts::after_discount() const {
    return FNROUND(discounted + restocking, 4);
}

InvoiceAmounts amounts_of(const Invoice& invoice) {
    const DocumentHeader& header = invoice.header;
    // One stored field serves two purposes: it is the restocking charge on a credit note and the
    // deposit on anything else. The other figure stays 0.
    InvoiceAmounts amounts = {.subtotal = FNROUNDCVD(header.lines_subtotal, 2),
                              .discounted = FNROUNDCVD(header.lines_discounted, 4),
                              .tax1 = FNROUND(header.lines_tax1 + header.charges_tax1, 2),
                              .tax2 = FNROUND(header.lines_tax2 + header.charges_tax2, 2),
                              .total = FNROUNDCVD(header.document_total, 2)};
    (header.is_credit_note() ? amounts.restocking : amounts.deposit) =
        FNROUNDCVD(header.deposit_or_restocking, 2);
    // The stored discounted amount is already reduced by restocking, so that is taken out again.
    // With 100 less 85 and restocking of 5, the discount is 10 and `after_discount` gives 90.
    amounts.discount = FNROUND(header.lines_subtotal - header.lines_discounted - amounts.restocking, 2);
    // Only the tax shown grows; the total stays as stored.
    if (invoice.firm.totals_included_tax && header.prices_include_tax2())
        amounts.tax2 = FNROUND(amounts.tax2 + header.lines_tax2_included, 2);
    for (const ChargeLine& line : header.charge_lines) {
        const PostedChargeLine charge = line.posted();
        if (const double amount = FNROUNDCVD(charge.charge_amount, 4); amount != 0)
            amounts.charges.push_back({charge.charge_description.trimmed(), amount});
    }
    return amounts;
}

double early_payment(const Invoice& invoice, float percent) {
    const InvoiceAmounts amounts = amounts_of(invoice);
    // Two percent off goods of 500 leaves 490. Charges and taxes are added afterwards in full.
    double due = (100 - FNROUND(percent, 4)) * amounts.discounted / 100;
    for (const InvoiceCharge& charge : amounts.charges) due += charge.amount;
    // A tax that the prices include is in the goods and the charges already.
    const double added_tax2 = invoice.header.prices_include_tax2() ? 0 : amounts.tax2;
    return FNROUND(due + amounts.tax1 + (added_tax2 - amounts.deposit), 2);
}

}  // namespace torvanek::documents
