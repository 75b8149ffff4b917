#pragma once

#include <functional>
#include <optional>
#include <string>

#include "dialogs/catalogues.h"
#include "dialogs/selection/answers.h"
#include "dialogs/selection/asking.h"
#include "library/index/key_order.h"

namespace torvanek {

/// The codes that a field looks up, and which of them it accepts.
struct CodeSource {
    Catalogue catalogue;
    KeyOrder::Test acceptable;
    /// For items: the stock location that they are confined to at each visit; blank or missing for any.
    std::function<std::string()> location;
};

/// Customers that are not deleted, and those of them that pay for themselves.
CodeSource ship_to_customers(Station& station);
CodeSource bill_to_customers(Station& station);

/// The items of `catalogue` that are not deleted.
CodeSource live_items(Station& station, Catalogue catalogue);

/// The items of the sorted index that are kept at `division`, which must outlive the source.
CodeSource items_of_division(Station& station, const CodeFilter& division);

/// Where the bracketed name appears.
struct NamePlace {
    Position at = {23, 25};
    /// That of the catalogue's description unless given.
    std::optional<int> width;
};

struct CodeQuestion {
    Wording wording;
    NamePlace name;
    /// The message for a code that is not acceptable; without one the field only beeps.
    std::string refusal;
};

/// One code, or all when the field is cleared.
SelectionField code_field(SelectionScreen& screen, CodeSource source, const CodeQuestion& question,
                          CodeFilter& filter);

struct CodeRangeQuestion {
    Wording first;
    Wording last;
    NamePlace name;
    std::string refusal;
    /// Whether a new first code is offered as the last one too.
    bool last_follows_first = true;
};

/// The last code is not compared with the first.
FieldPair code_range_fields(SelectionScreen& screen, CodeSource source, const CodeRangeQuestion& question,
                            CodeRange& range);

}  // namespace torvanek
