#pragma once

#include <string_view>
#include <vector>

#include "library/station.h"

namespace torvanek::utilities {

/// The screen that explains a long run before it starts.
struct Notice {
    int title_column = 0;
    std::string_view title;
    Position text_at;
    /// One for each row.
    std::vector<std::string_view> text;
};

/// Clears the screen and shows the notice in a frame, its title underlined.
void show_notice(Station& station, const Notice& notice);

}  // namespace torvanek::utilities
