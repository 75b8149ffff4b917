#pragma once

#include <string_view>
#include <vector>

#include "library/grids/form_tables.h"
#include "records/parameters/form_layout.h"

// The names and print lengths of a form's fields, in the order of its layout. Their positions are left at 0.

namespace torvanek::documents {

using FieldList = std::vector<FormTableRow>;

FieldList heading_fields(Form form, std::string_view country_code);
FieldList order_info_fields(Form form, std::string_view country_code);
FieldList detail_fields(Form form);

/// The invoice's `summary`, and then its `total`.
FieldList summary_fields(std::string_view country_code);

}  // namespace torvanek::documents
