/*
 * Keeps a run of neighbouring codes from a key order and moves a highlight through it. A page
 * grows from one entry, first in one direction and then in the other, which fills it near either
 * end of the list. move() needs a page with at least one entry, since turning the page starts from
 * the first or last code shown.
 */
#include "library/lookup/list_page.h"

#include <algorithm>

namespace torvanek {

ListPage::ListPage(KeyOrder keys, int rows) : keys_(std::move(keys)), rows_(rows) {
    fill_down_from(keys_.first());
}

bool ListPage::move(Key key) {
    if (key == key_up && highlighted_row_ > 0) {
        --highlighted_row_;
    } else if (key == key_down && highlighted_row_ < last_row()) {
        ++highlighted_row_;
    } else if (is_one_of(key, key_up, key_page_up)) {
        // When below() gives nothing, the page stays as it is and the key still counts as handled.
        fill_up_from(keys_.below(entries_.front().key));
    } else if (is_one_of(key, key_down, key_page_down)) {
        fill_down_from(keys_.above(entries_.back().key));
    } else if (key == key_home) {
        fill_down_from(keys_.first());
    } else if (key == key_end) {
        fill_up_from(keys_.last());
    } else {
        return false;
    }
    return true;
}

void ListPage::jump_to(std::string_view code) {
    auto target = keys_.at_or_above(code);
    if (!target) target = keys_.last();
    if (!target || highlight(*target)) return;
    fill_down_from(target);
    // fill_down_from() highlights the top row, but near the end of the list entries are added
    // above the target: with ten codes and four rows, the ninth lands in the third row.
    highlight(*target);
}

void ListPage::fill_down_from(const std::optional<IndexEntry>& entry) {
    if (!entry) return;
    entries_ = {*entry};
    extend_down();
    extend_up();
    highlighted_row_ = 0;
}

void ListPage::fill_up_from(const std::optional<IndexEntry>& entry) {
    if (!entry) return;
    entries_ = {*entry};
    extend_up();
    extend_down();
    highlighted_row_ = last_row();
}

void ListPage::extend_down() {
    while (std::ssize(entries_) < rows_) {
        const auto next = keys_.above(entries_.back().key);
        if (!next) return;
        entries_.push_back(*next);
    }
}

void ListPage::extend_up() {
    while (std::ssize(entries_) < rows_) {
        const auto previous = keys_.below(entries_.front().key);
        if (!previous) return;
        entries_.push_front(*previous);
    }
}

bool ListPage::highlight(const IndexEntry& entry) {
    const auto row = std::ranges::find(entries_, entry.key, &IndexEntry::key);
    if (row == entries_.end()) return false;
    highlighted_row_ = static_cast<int>(row - entries_.begin());
    return true;
}

}  // namespace torvanek
