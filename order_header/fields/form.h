#pragma once

#include <optional>
#include <string_view>

#include "library/screen/field_editor.h"
#include "order_header/draft.h"
#include "order_header/next_step.h"

namespace torvanek::order_header {

/// The header's fields, in the order in which Enter leads through them.
enum class FieldName {
    ship_to_code,
    number,
    division,
    profit_center,
    date,
    ship_to_name,
    ship_to_line1,
    ship_to_line2,
    ship_to_line3,
    ship_to_postal_code,
    bill_to_code,
    bill_to_name,
    bill_to_line1,
    bill_to_line2,
    bill_to_line3,
    bill_to_postal_code,
    po_number,
    po_date,
    ship_date,
    tax1_code,
    tax1_rate,
    tax2_code,
    tax2_rate,
    currency,
    terms,
    sales_rep,
    ship_via,
    delivery,
    comment,
};

/// How the user left a field.
struct Move {
    Key key = key_enter;
    /// Where to go on, when that is not the neighbour that the key leads to. Esc overrules it.
    std::optional<FieldName> to;
    /// Ends the editor at once, without saving.
    std::optional<NextStep> end;
};

/// A draft on the screen, and the field that the user is in.
struct Form {
    Station& station;
    const Tables& tables;
    Draft& draft;
    FieldName field = FieldName::number;

    SHAREDBLOCK& shared = station.shared;
    DocumentHeader& header = draft.header;

    /// The place and the input settings of the current field.
    Field settings() const;

    /// Runs the field editor on the current field.
    Entry input(std::string_view offered) const { return SPINPUT(station, settings(), offered); }

    /// `input` for a text that is stored as it is typed.
    template <int Width>
    Key edit(Text<Width>& value) const {
        const Entry entry = input(value);
        value = entry.text;
        return entry.key;
    }

    void show(FieldName name) const;

    /// Every field and the customer's note. `values` may be those of another document than the draft.
    void show_all(const DocumentHeader& values) const;
    void show_all() const { show_all(header); }
};

}  // namespace torvanek::order_header
