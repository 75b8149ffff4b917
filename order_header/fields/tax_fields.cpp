/*
 * Asks for the two tax codes, their rates and the currency. A code handler decides whether its
 * rate is asked for at all: an exempt tax gets a zero rate and its rate field is passed over. The
 * handlers below a rate make the same test on Up, so both directions agree.
 */
#include "library/common/rounding.h"
#include "library/common/texts.h"
#include "library/screen/screen_text.h"
#include "order_header/fields/handlers.h"
#include "order_header/header_screen.h"
#include "platform/number_text.h"

namespace torvanek::order_header {
namespace {

/// "EXTRA" and the tax's `other_word` may be typed in full, and are stored as their initials.
Key edit_tax_code(const Form& form, std::string_view help, std::string_view other_word, Text<8>& code) {
    show_centred(form.station, prompt_row, help);
    Key key = form.edit(code);
    while (code.blank()) {
        form.station.screen.bell();
        key = form.edit(code);
    }
    const std::string typed = upper_case(code.trimmed());
    for (const std::string_view word : {std::string_view("EXTRA"), other_word}) {
        if (typed == word || typed == left(word, 1)) code = left(word, 1);
    }
    return key;
}

/// `usual` is offered when the header has no rate.
Key edit_rate(const Form& form, Single& rate, float usual) {
    constexpr double highest_rate = 100;
    const std::string offered = FNSGLTEXT(rate > 0 ? rate.value() : usual, form.settings().length);
    for (;; form.station.screen.bell()) {
        const auto [text, key] = form.input(offered);
        const double typed = value_of(text);
        const bool valid = typed >= 0 && typed <= highest_rate;
        if (valid) rate = typed;
        if (valid || key == key_escape) return key;
    }
}

}  // namespace

Move ask_tax1_code(Form& form) {
    const Key key = edit_tax_code(form, "Enter 'E' for extra, 'C' if based on cost, or tax exempt number.",
                                  "COST", form.header.tax1_code);
    if (!charges_tax1(form.header)) {
        form.header.tax1_rate = 0;
        form.show(FieldName::tax1_rate);
        if (key != key_up) return {key, FieldName::tax2_code};
    }
    // The neighbours above, ship date and PO date, are absent on a credit note. Up therefore goes
    // to the PO number for a regular customer, and past it to the bill-to postal code for others.
    if (key == key_up && form.shared.credit_note_mode()) {
        const bool regular = is_regular_customer(form.draft, form.shared);
        return {key, regular ? FieldName::po_number : FieldName::bill_to_postal_code};
    }
    return {key};
}

Move ask_tax1_rate(Form& form) {
    return {edit_rate(form, form.header.tax1_rate, form.draft.default_tax1_rate)};
}

Move ask_tax2_code(Form& form) {
    const Key key =
        edit_tax_code(form, "Enter 'E' for extra, 'I' for included, or other notation for exempt.",
                      "INCLUDED", form.header.tax2_code);
    if (!charges_tax2(form.header)) {
        form.header.tax2_rate = 0;
        form.show(FieldName::tax2_rate);
        if (key != key_up) return {key, FieldName::currency};
    }
    // Without a first tax, the neighbour above is a rate that must stay zero.
    if (key == key_up && !charges_tax1(form.header)) return {key, FieldName::tax1_code};
    return {key};
}

Move ask_tax2_rate(Form& form) {
    return {edit_rate(form, form.header.tax2_rate, FNROUNDCVS(form.draft.consulted.tax2_rate, 2))};
}

Move ask_currency(Form& form) {
    const Key key = form.edit(form.header.currency);
    if (key == key_up && !charges_tax2(form.header)) return {key, FieldName::tax2_code};
    return {key};
}

}  // namespace torvanek::order_header
