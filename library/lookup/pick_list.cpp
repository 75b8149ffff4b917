/*
 * Takes a code of a short sorted list in a screen field. SPISCROL reads the field again and again
 * until a key or an accepted code ends it. After each refused entry or scroll key, Place works out
 * which neighbour goes into the field, so the next round starts from a code of the list. index_in
 * decides what counts as the same code, for the loop and for Place alike.
 */
#include "library/lookup/pick_list.h"

#include <algorithm>

#include "library/common/texts.h"
#include "library/lookup/nearest_code.h"
#include "library/screen/field_editor.h"

namespace torvanek {
namespace {

/// A list that is not empty, and where a code stands in it or would stand.
class Place {
public:
    Place(const PickList& list, std::string_view code) : list_(list), code_(code) {
        found_ = index_in(list, code);
        const auto is_below = [&](const PickItem& item) { return item.code < code; };
        // The index of the last item below the code, -1 when there is none. With 10, 20 and 30 in
        // the list, 15 and 20 both give 0; next() then takes index 1 for 15, but index 2 for 20,
        // to get past the code itself.
        below_ = found_.value_or(static_cast<int>(std::ranges::count_if(list, is_below))) - 1;
    }

    // Stepping back from a blank field starts at the end of the list.
    const PickItem& previous() const { return is_blank(code_) && !found_ ? list_.back() : item(below_); }
    const PickItem& next() const { return item(below_ + (found_ ? 2 : 1)); }
    const PickItem& nearest() const {
        return higher_is_nearer(code_, item(below_).code, next().code) ? next() : item(below_);
    }

private:
    // Clamping makes the steps stop at both ends: beyond them the first or last item is offered
    // again.
    const PickItem& item(int index) const {
        return list_[std::clamp(index, 0, static_cast<int>(list_.size()) - 1)];
    }

    const PickList& list_;
    std::string_view code_;
    std::optional<int> found_;
    int below_ = 0;
};

bool accepts(const PickField& field, const PickEntry& entry) {
    return entry.found() || (field.blank_allowed && is_blank(entry.code)) || contains(entry.code, "?") ||
           field.program == "RCTR";
}

void show_description(Station& station, const PickList& list, const PickField& field, std::string_view code) {
    if (field.description_at.row < 1 || list.empty()) return;
    const auto index = index_in(list, code);
    // A code that is not in the list wipes the description shown before it.
    station.screen.print(field.description_at,
                         index ? list[*index].description : blanks(length_of(list.front().description)));
}

}  // namespace

std::optional<int> index_in(const PickList& list, std::string_view code) {
    const auto item = std::ranges::find_if(
        list, [&](const PickItem& candidate) { return trim_right(candidate.code) == trim_right(code); });
    if (item == list.end()) return {};
    return static_cast<int>(item - list.begin());
}

PickEntry SPISCROL(Station& station, const PickList& list, const PickField& field, std::string_view code) {
    const Field editor = {.at = field.at,
                          .length = field.width,
                          .upper = field.upper,
                          .numeric = field.numeric,
                          .exits = Exits::fields};
    PickEntry entry = {.code = std::string(code)};
    for (bool done = false; !done;) {
        const auto [text, key] = SPINPUT(station, editor, entry.code);
        entry = {FNPADRIGHT(text, field.width), key};
        entry.index = index_in(list, entry.code);

        done =
            key == key_enter ? accepts(field, entry) : !is_one_of(key, key_scroll_back, key_scroll_forward);
        // An empty list has no neighbour to offer, so the scroll keys ring as well and the field
        // is asked again.
        if (!done && (key == key_enter || list.empty())) station.screen.bell();
        if (!done && !list.empty()) {
            const Place place(list, entry.code);
            entry.code = (key == key_enter         ? place.nearest()
                          : key == key_scroll_back ? place.previous()
                                                   : place.next())
                             .code;
        }
        show_description(station, list, field, entry.code);
    }
    return entry;
}

}  // namespace torvanek
