/*
 * Asks for the terms, sales representative, delivery code and comment. The first two are picked
 * from lists through a shared helper that shows the description on the prompt row; the others are
 * typed. On a credit note some neighbours are not asked for, so Up has to name its target.
 */
#include "library/common/texts.h"
#include "library/screen/screen_text.h"
#include "order_header/fields/handlers.h"
#include "order_header/header_screen.h"
#include "platform/number_text.h"

namespace torvanek::order_header {
namespace {

/// Takes a code in the current field, with its description in brackets on the prompt row. A blank code is
/// none.
PickEntry pick(const Form& form, const PickList& list, int bracket_column, std::string_view code) {
    const Field field = form.settings();
    const int width = field.shown.value_or(field.length);
    const Position description_at = {prompt_row, bracket_column + 1};
    form.station.screen.print(field.at, blanks(width));
    FNSHOWAT(form.station, {prompt_row, bracket_column}, "[" + blanks(width) + "]");
    form.station.screen.print(description_at, description_of(list, code));
    return SPISCROL(form.station, list,
                    {.at = field.at,
                     .description_at = description_at,
                     .width = field.length,
                     .upper = field.upper,
                     .numeric = field.numeric,
                     .blank_allowed = true},
                    code);
}

bool is_delivery_code(std::string_view code) {
    return code == "PPD" || code == "COL" || code == "PPC" || code == "N/A";
}

}  // namespace

Move ask_terms(Form& form) {
    const PickEntry entry = pick(form, form.tables.terms, 33, FNNUMTEXT(form.header.terms_number, 2));
    form.header.terms_number = nearest_even(value_of(entry.code));
    return {entry.key};
}

Move ask_sales_rep(Form& form) {
    const PickEntry entry = pick(form, form.tables.sales_reps, 27, form.header.salesrep_code);
    form.header.salesrep_code = entry.code;
    // The neighbour above is the terms field, absent on a credit note. Going there would count as
    // Enter and lead straight back here.
    if (entry.key == key_up && form.shared.credit_note_mode()) return {entry.key, FieldName::currency};
    return {entry.key};
}

Move ask_delivery(Form& form) {
    show_centred(form.station, prompt_row,
                 "PPD-Prepaid, COL-Collect, PPC-Prepaid & Charged, N/A-Not applicable.");
    // A refused code is not stored, so the next round offers the header's old one. Esc leaves even
    // after a bad code and keeps the old value.
    for (;; form.station.screen.bell()) {
        const auto [code, key] = form.input(form.header.delivery_terms);
        if (is_delivery_code(code)) form.header.delivery_terms = code;
        if (is_delivery_code(code) || key == key_escape) return {key};
    }
}

Move ask_comment(Form& form) {
    const Key key = form.edit(form.header.comment);
    // Steps over delivery and ship-via, both absent on a credit note.
    if (key == key_up && form.shared.credit_note_mode()) return {key, FieldName::sales_rep};
    return {key};
}

}  // namespace torvanek::order_header
