/*
 * Works out the early-payment discount of an invoice and words the offer. terms_discount decides
 * whether there is one and dates it; terms_discount_text turns that result into a sentence, which
 * quotes the percent in English only.
 */
#include "documents/invoices/terms_discount.h"

#include "library/common/rounding.h"
#include "library/dates/dates.h"
#include "platform/number_text.h"

namespace torvanek::documents {
namespace {

std::string days_later(std::string_view date, int days) {
    constexpr int december = 12, century = 100;
    DateParts parts = parts_of(date);
    for (int day = 0; day < days; ++day) {
        // A day past the month's end becomes the 1st of the next: 11 steps from June 20 give July
        // 1.
        if (++parts.day <= days_in_month(parts.year, parts.month)) continue;
        parts.day = 1;
        if (++parts.month <= december) continue;
        parts.month = 1;
        ++parts.year;
    }
    // Keeps two digits, so a step out of year 99 gives 0 and not 100.
    parts.year %= century;
    return date_of(parts);
}

}  // namespace

std::optional<TermsDiscount> terms_discount(const Terms& terms, std::string_view invoice_date) {
    const float percent = FNROUNDCVS(terms.discount_percent, 4);
    if (percent <= 0 || terms.discount_days <= 0) return std::nullopt;
    return TermsDiscount{percent, days_later(invoice_date, terms.discount_days + 1)};
}

std::string terms_discount_text(const TermsDiscount& discount, double amount_due, bool french) {
    if (french)
        return picture("PAYEZ $###,###.## AVANT ", amount_due) + FNDATEDOTS(discount.due_date) + " SVP.";
    return picture("For ###.##% discount pay $###,###.## by ", discount.percent, amount_due) +
           SPSRPDAT(discount.due_date) + ".";
}

}  // namespace torvanek::documents
