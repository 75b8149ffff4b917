#pragma once

#include <string>
#include <vector>

namespace torvanek::documents {

/// A text at its column. Without a text the head only goes there.
struct ColumnText {
    int column = 0;
    std::string text;
};

/// What is printed on one line of the form, in print order. A blank line has none.
using FormLine = std::vector<ColumnText>;

}  // namespace torvanek::documents
