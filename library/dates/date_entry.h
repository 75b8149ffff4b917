#pragma once

#include <string_view>

#include "library/screen/field_editor.h"

namespace torvanek {

enum class DateMode {
    any_date,
    /// Within the three fiscal years.
    fiscal,
    /// Any date, or "yymmdd" or "000000" for none.
    optional,
    /// As `fiscal`, chosen in the calendar without a field.
    calendar_only,
};

struct DateField {
    Position at;
    DateMode mode = DateMode::any_date;
    /// Whether the keys that move between fields end the entry.
    bool exit_keys = false;
};

/// Takes a date, typed or picked from the calendar. It returns only one that passes the mode's check, as
/// YYMMDD, and leaves its period in `date_period`.
Entry SPDATE(Station& station, const DateField& field, std::string_view date);

}  // namespace torvanek
