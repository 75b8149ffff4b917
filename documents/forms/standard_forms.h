#pragma once

#include <string_view>

#include "records/parameters/form_layout.h"

namespace torvanek::documents {

/// The two pitches of a form, in characters per inch.
constexpr int wide_pitch = 10;
constexpr int narrow_pitch = 12;

/// The layout of the standard pre-printed form at one of the two pitches. In country "U" it has no tax
/// numbers.
FormLayout standard_form(Form form, int characters_per_inch, std::string_view country_code);

}  // namespace torvanek::documents
