/*
 * Paints header fields from the field table, for the draft or for another document's values.
 * Painting and input both take their position from the same settings, so a value is typed where it
 * is shown.
 */
#include "order_header/fields/form.h"

#include "library/common/texts.h"
#include "library/screen/screen_text.h"
#include "order_header/fields/field_table.h"
#include "order_header/header_screen.h"

namespace torvanek::order_header {
namespace {

// Works on a copy of the row's settings. On a credit note the number moves from column 15 to 14.
Field settings_of(FieldName name, const SHAREDBLOCK& shared) {
    Field field = header_field(name).input;
    field.exits = Exits::fields;
    // "Credit Note" is a shorter heading than "Order Number".
    if (name == FieldName::number && shared.credit_note_mode()) --field.at.column;
    return field;
}

// Padding to the painted width wipes what a longer earlier value left behind.
void show_text(const Form& form, FieldName name, std::string_view text, Colors colors) {
    const Field field = settings_of(name, form.shared);
    show_in(form.station, colors, field.at, FNPADRIGHT(text, field.shown.value_or(field.length)));
}

void show_value(const Form& form, FieldName name, const DocumentHeader& values) {
    const bool blinks = name == FieldName::number && values.number().blank();
    show_text(form, name, header_field(name).text(form.tables, values),
              blinks ? blinking_colors(form.shared) : normal_colors(form.shared));
}

}  // namespace

Field Form::settings() const {
    return settings_of(field, shared);
}

void Form::show(FieldName name) const {
    show_value(*this, name, header);
}

// On a credit note a hidden field starts blank here; show() does not look at that setting, so the
// field appears once it has been asked. The note comes from the draft, whichever values are
// passed.
void Form::show_all(const DocumentHeader& values) const {
    for (const HeaderField& row : header_fields()) {
        if (shared.credit_note_mode() && row.on_credit_note != OnCreditNote::shown) {
            show_text(*this, row.name, "", normal_colors(shared));
        } else {
            show_value(*this, row.name, values);
        }
    }
    constexpr Position note_at = {17, 45};
    constexpr int note_width = 32;
    station.screen.print(
        note_at, draft.note.empty() ? blanks(note_width + 2) : FNPADLEFT("[" + draft.note + "]", note_width));
}

}  // namespace torvanek::order_header
