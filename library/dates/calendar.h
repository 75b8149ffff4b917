#pragma once

#include <string_view>

#include "library/screen/field_editor.h"

namespace torvanek {

/// A pop-up month in which the user picks a day, starting on `date` or, when that is not valid, on the
/// accounting date. Enter and Esc both take the highlighted day; the entry's key tells which it was.
Entry pick_from_calendar(Station& station, std::string_view date);

}  // namespace torvanek
