#pragma once

#include <deque>
#include <string_view>

#include "library/index/key_order.h"
#include "platform/console/key.h"

namespace torvanek {

/// The codes that a list window shows, and which of them is highlighted. A page is kept full at both ends of
/// the list.
class ListPage {
public:
    /// The first page.
    ListPage(KeyOrder keys, int rows);

    /// Empty only when there are no codes.
    const std::deque<IndexEntry>& entries() const { return entries_; }
    const IndexEntry& highlighted() const { return entries_.at(highlighted_row_); }
    /// From 0.
    int highlighted_row() const { return highlighted_row_; }

    /// Follows a cursor or page key. False for any other key.
    bool move(Key key);

    /// Highlights the first code that is not below `code`, or else the last of all.
    void jump_to(std::string_view code);

private:
    int last_row() const { return static_cast<int>(entries_.size()) - 1; }

    /// These start a page with `entry` at its top or its bottom, and do nothing without one.
    void fill_down_from(const std::optional<IndexEntry>& entry);
    void fill_up_from(const std::optional<IndexEntry>& entry);

    void extend_down();
    void extend_up();
    bool highlight(const IndexEntry& entry);

    KeyOrder keys_;
    int rows_;
    std::deque<IndexEntry> entries_;
    int highlighted_row_ = 0;
};

}  // namespace torvanek
