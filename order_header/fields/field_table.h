#pragma once

#include <span>
#include <string>

#include "order_header/fields/form.h"

namespace torvanek::order_header {

enum class OnCreditNote {
    shown,
    /// Blank until the user reaches it.
    hidden,
    /// Blank, and never asked for.
    absent,
};

struct HeaderField {
    FieldName name;
    Field input;
    /// The value as the screen shows it.
    std::string (*text)(const Tables&, const DocumentHeader&);
    /// Takes the value; the editor shows it afterwards. Null for a field that is only shown.
    Move (*ask)(Form&);
    OnCreditNote on_credit_note = OnCreditNote::shown;
};

/// In the order of their names.
std::span<const HeaderField> header_fields();
const HeaderField& header_field(FieldName name);

}  // namespace torvanek::order_header
