#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "library/station.h"

namespace torvanek {

struct PickItem {
    std::string code;
    std::string description;
};

/// In ascending order of code, the descriptions all of one width.
using PickList = std::vector<PickItem>;

/// Where a code stands in the list, from 0.
std::optional<int> index_in(const PickList& list, std::string_view code);

struct PickField {
    Position at;
    /// A row of 0: no description is shown.
    Position description_at;
    int width = 2;
    bool upper = true;
    bool numeric = false;
    bool blank_allowed = false;
    /// The code of the asking program: one may enter codes that are not in the list.
    std::string_view program;
};

struct PickEntry {
    /// Padded to the width.
    std::string code;
    Key key = key_enter;
    /// Where the code stands in the list, from 0.
    std::optional<int> index;

    bool found() const { return index.has_value(); }
};

/// Takes a code of a short list: typed, or stepped to with F3 and F4. Enter on a code that is not in the
/// list offers the nearest one.
PickEntry SPISCROL(Station& station, const PickList& list, const PickField& field,
                   std::string_view code = {});

}  // namespace torvanek
