#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "library/index/merged_index.h"
#include "library/lookup/pick_list.h"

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
    /// How many characters of a key are the code, when not all of them.
    int code_width = 0;
};

int code_width_of(const Catalogue& catalogue);

/// A short list as a catalogue, headed "Code" and "Name". The record of a code is its place, from 1.
Catalogue catalogue_of(const PickList& list, int code_width, std::string prompt);

}  // namespace torvanek
