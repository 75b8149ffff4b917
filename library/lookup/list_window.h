#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "library/index/merged_index.h"
#include "library/station.h"

namespace torvanek {

/// A column that is worked out from the master record of a code.
struct ListColumn {
    std::string title;
    int width = 0;
    std::function<std::string(RecordNumber)> text;
};

/// A master file as look-up fields and the list window see it.
struct Catalogue {
    MergedIndex index;
    std::string code_title = "Code";
    /// Shown beside a look-up field, and as the list's first column. No `text`: there is none.
    ListColumn description;
    /// Up to two further columns of the list.
    std::vector<ListColumn> columns;
    /// Which codes the list holds; all when it is empty.
    std::function<bool(RecordNumber)> filter;
    /// What the list window asks.
    std::string prompt;
};

struct ListWindow {
    /// A corner of 0 puts the window at the bottom right.
    Position at;
    int rows = 8;
    bool upper = true;
    bool numeric = false;
    bool blank_allowed = false;
};

struct ListChoice {
    std::string code;
    RecordNumber record = 0;
};

/// Lists the codes in a pop-up, starting at `code`. Nothing when there are too few codes for a window, or
/// when a blank code was accepted.
std::optional<ListChoice> SPWINDOW(Station& station, const Catalogue& catalogue, const ListWindow& window,
                                   std::string_view code);

}  // namespace torvanek
