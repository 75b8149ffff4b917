/*
 * Derives a firm's options from the company name alone. The options are tested independently, so
 * one name can turn on several, and a name that matches nothing, or is empty, leaves them all off.
 */
#include "library/firm.h"

#include "platform/text.h"

namespace torvanek {

Firm firm_of(const SHAREDBLOCK& shared) {
    const std::string name = trim_right(shared.company_name);
    // The added blank lets a prefix that ends in a space match a whole word, even when that word
    // is the entire name. Without such a space, longer words that begin alike match too. Case
    // counts here, unlike in the tests on `capitals`.
    const auto begins = [padded = name + ' '](std::string_view text) { return padded.starts_with(text); };
    const std::string capitals = upper_case(name);
    // The whole name must match, case and punctuation included, so the trailing blanks have to be
    // trimmed first.
    const bool korbati = name == "KORBATI LUMEWELL NETWORKS INC.";
    return {
        .own_delivery_addresses = begins("PLUMF"),
        .asks_customer_type = begins("KEX-"),
        .no_overall_discount = begins("KEX-"),
        .asks_unit_cost = begins("MARDOSTINE"),
        .asks_commission_percent = begins("FENWORTHAL"),
        .warns_below_minimum = begins("PLUMF "),
        .method_7_is_percentage = begins("QNH"),
        .work_orders = begins("ZURVO KEMPT"),
        .packing_slip_headings = begins("MOSK TALEN"),
        .french_texts = begins("GLENTARK HOLMSBY"),
        .own_printer_strings = begins("QRVT"),
        .prints_discount_given = begins("QRVT"),
        .comment_in_summary = capitals.starts_with("DRUMMEL OASTE") || capitals.starts_with("PELQUIN &"),
        .repeats_customer_code = begins("ZLB"),
        .list_prices_on_request = begins("Q&Z"),
        .prints_net_prices = begins("MOLTERN KAY") || begins("Moltern Kay"),
        .totals_included_tax = begins("WENK"),
        .duty_note = korbati,
        .narrow_label_margin = korbati,
        .order_numbers_on_labels = begins("QUILLAN DROS") || begins("MOSK TALEN"),
        .removes_unprinted = capitals.starts_with("DUSKY RAM"),
    };
}

}  // namespace torvanek
