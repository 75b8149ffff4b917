/*
 * Splits one line of a table into cells. Both helpers stop in front of the comma, and the loop in
 * `cells_of` removes it before the next cell.
 */
#include "suite/tables/csv.h"

#include <algorithm>

#include "platform/text.h"
#include "suite/bad_input.h"

namespace torvanek::suite {
namespace {

/// These take their text off the front of `rest`.
std::string take_up_to(char stop, std::string_view& rest) {
    std::string taken(rest.substr(0, rest.find(stop)));
    rest.remove_prefix(taken.size());
    return taken;
}

std::string take_quoted(std::string_view& rest, const std::string& place) {
    std::string cell;
    // A doubled quote looks like a closing quote with another behind it, so "5"" pipe" gives 5"
    // pipe.
    while (rest.starts_with('"')) {
        rest.remove_prefix(1);
        cell += take_up_to('"', rest);
        if (rest.empty()) throw BadInput(place, "a quote is not closed");
        rest.remove_prefix(1);
        if (rest.starts_with('"')) cell += '"';
    }
    if (!is_blank(take_up_to(',', rest))) throw BadInput(place, "a comma must follow the closing quote");
    return cell;
}

}  // namespace

std::vector<std::string> cells_of(const TextLine& line) {
    std::vector<std::string> cells;
    // A comma at the end leaves one more empty cell: "A," gives two cells, and an empty line gives
    // one.
    for (std::string_view rest = line.text;; rest.remove_prefix(1)) {
        rest.remove_prefix(std::min(rest.find_first_not_of(' '), rest.size()));
        cells.push_back(
            trim_right(rest.starts_with('"') ? take_quoted(rest, line.place) : take_up_to(',', rest)));
        if (rest.empty()) return cells;
    }
}

}  // namespace torvanek::suite
