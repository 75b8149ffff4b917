#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "library/lookup/catalogue.h"
#include "library/station.h"

namespace torvanek {

struct ListWindow {
    /// A corner of 0 puts the window at the bottom right.
    Position at;
    /// A list of up to twice as many codes is shown whole.
    int rows = 8;
    bool upper = true;
    bool numeric = false;
    bool blank_allowed = false;
};

struct ListChoice {
    std::string code;
    RecordNumber record = 0;
};

/// How many rows the window has; 0 when there are too few codes for one.
int list_window_rows(const Catalogue& catalogue, const ListWindow& window);

/// Lists the codes in a pop-up, starting at `code`. Nothing when there are too few codes for a window, or
/// when a blank code was accepted.
std::optional<ListChoice> SPWINDOW(Station& station, const Catalogue& catalogue, const ListWindow& window,
                                   std::string_view code);

}  // namespace torvanek
