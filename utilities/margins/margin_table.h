#pragma once

#include <optional>
#include <string_view>

#include "library/station.h"
#include "utilities/margins/margin_figures.h"

namespace torvanek::utilities {

// The table at the top of the margin screen: a document with its figures, and the new figures under them.

/// Clears the screen and draws the empty table.
void draw_margin_table(Station& station);

/// Shows whose figures come next, and takes the last ones away. Either text may be empty.
void show_margin_document(Station& station, std::string_view customer_code, std::string_view number);

/// Shows the figures and takes new ones. Nothing after Esc.
std::optional<MarginFigures> edit_margin_figures(Station& station, MarginFigures figures);

}  // namespace torvanek::utilities
