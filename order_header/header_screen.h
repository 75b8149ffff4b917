#pragma once

#include <string_view>
#include <vector>

#include "library/screen/frames.h"
#include "library/station.h"

namespace torvanek::order_header {

constexpr int prompt_row = 19;
constexpr int message_row = 20;

Colors blinking_colors(const SHAREDBLOCK& shared);

/// Clears the screen and draws the header's frames and headings, down to row 18.
void draw_header_screen(Station& station);

/// A row of a full-width grid, and its headings. Each column is as wide as its heading.
void draw_frame_row(Station& station, int row, FramePieces pieces,
                    const std::vector<std::string_view>& headings);
void show_headings(Station& station, int row, const std::vector<std::string_view>& headings);

/// A yes/no question on the prompt row.
bool confirm(Station& station, std::string_view question);

}  // namespace torvanek::order_header
