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
    /// Whether the date waits for Enter, or a key that ends the entry, after its last digit instead of
    /// being entered by it. The first date of a range does: what comes next is the last date, offered
    /// already, and an Enter typed after the digits would take that unseen.
    bool waits_for_enter = false;
};

/// Takes a date, typed or picked from the calendar. It returns only one that passes the mode's check, as
/// YYMMDD, and leaves its period in `date_period`.
Entry SPDATE(Station& station, const DateField& field, std::string_view date);

}  // namespace torvanek
