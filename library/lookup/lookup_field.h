#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "library/lookup/list_window.h"

namespace torvanek {

struct LookupField {
    Position at;
    /// A row of 0: no description is shown.
    Position description_at;
    /// The columns that the field occupies, the key width unless given.
    std::optional<int> shown;
    bool upper = true;
    bool numeric = false;
    bool blank_allowed = false;
    /// The code of the asking program: a few may enter codes that are not on file.
    std::string_view program;
    Position window_at;
    int window_rows = 8;
};

struct LookupEntry {
    /// Padded to the key width.
    std::string code;
    Key key = key_enter;
    /// The master record of the code as it stands; 0 when it is not on file.
    RecordNumber record = 0;

    bool found() const { return record > 0; }
};

/// Takes a code of a master file: typed, stepped to with F3 and F4, or picked from the list with F2. Enter
/// on a code that is not on file offers the nearest one.
LookupEntry SPSCROLL(Station& station, const Catalogue& catalogue, const LookupField& field,
                     std::string_view code = {});

/// The same for an item code of one stock location, over the sorted item index alone, whatever key width
/// the catalogue's index has. The cursor and page keys check the code as Enter does.
LookupEntry SPSCROID(Station& station, const Catalogue& items, const LookupField& field,
                     std::string_view location, std::string_view code = {});

/// `SPSCROID` without the list window.
LookupEntry SPSCROIN(Station& station, const Catalogue& items, const LookupField& field,
                     std::string_view location, std::string_view code = {});

}  // namespace torvanek
