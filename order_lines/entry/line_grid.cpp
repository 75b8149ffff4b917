/*
 * Runs the grid of an order's lines: the clerk moves between lines, inserts, deletes and re-enters
 * them until the whole is confirmed. `LineGrid` works directly on the order's own lines, and
 * changes take effect as they are made. Each pass of `edit_line` gets the item code, then the
 * other cells, stores the line and moves the cursor. Alongside the lines, `held_` records what
 * each line's entries put on its item's serial numbers, so that a line can give up its share while
 * another line keeps its own. Both lists must shift together.
 */
#include "order_lines/entry/line_grid.h"

#include <algorithm>
#include <utility>

#include "library/common/rounding.h"
#include "library/grids/grid_frame.h"
#include "library/screen/messages.h"
#include "order_lines/entry/line_cells.h"
#include "order_lines/entry/line_screen.h"

namespace torvanek::order_lines {
namespace {

// A comment counts by its text, another line by its ordered quantity. An item whose code was
// entered without a quantity is therefore empty.
bool is_empty(const DocumentLine& line) {
    return line.is_comment() ? line.description.blank() : FNROUND4(line.ordered_qty) == 0;
}

class LineGrid {
public:
    LineGrid(OrderInHand& order, int page_number_column)
        : order_(order), page_number_column_(page_number_column) {}

    void edit() {
        // Gives the cursor a fresh line to start on, unless the document is full. If it stays
        // unused, it is removed again below.
        if (order_.line_count() < most_lines) lines_.push_back(blank_line());
        // Entry starts on the last line; after a refused confirmation it starts again on the
        // first.
        for (cursor_.go_to(order_.line_count());; cursor_.go_to(1)) {
            show_page();
            while (edit_line()) {
            }
            while (!lines_.empty() && is_empty(lines_.back())) lines_.pop_back();
            // Without this, a line added later in the same place would inherit the shares of the
            // one removed.
            if (held_.size() > lines_.size()) held_.resize(lines_.size());
            show_lines();
            // A document without lines ends the grid with no question.
            if (lines_.empty() || is_confirmed()) return;
        }
    }

private:
    /// False when the clerk leaves the grid.
    bool edit_line() {
        const int number = cursor_.row();
        const int row = cursor_.screen_row();
        const int count = order_.line_count();
        const ItemEntry entry = enter_item(order_, number, row);
        if (is_one_of(entry.key, key_insert_line, key_delete_line)) {
            // On a line behind the last there is nothing to shift.
            if (number <= count) shift_lines(number, entry.key);
            show_lines();
            return true;
        }

        // The cells change the serial numbers, so their state has to be copied first for
        // `note_held` to find the difference.
        const auto before = numbers_of(entry.sold.line.item_code);
        // Only Enter leads on to the other cells. After another key the line is stored with its
        // code, and a stock line without a quantity counts as new next time.
        const DocumentLine line = entry.key == key_enter ? enter_cells(order_, entry, row) : entry.sold.line;
        // Must come before the line is overwritten, because `let_go` reads the old code and
        // quantities from it.
        if (number <= count && line.item_code != lines_[number - 1].item_code) let_go(number);
        if (number > count) lines_.resize(number, blank_line());
        lines_[number - 1] = line;
        note_held(number, before);
        show_line(order_, row, line);
        // The line is stored by now, so Esc leaves the grid without losing it. Enter on the last
        // possible line leaves too, as there is no next one.
        if (entry.key == key_escape || (entry.key == key_enter && number == most_lines)) return false;
        move(entry.key, count);
        return true;
    }

    std::vector<SerialQuantities> numbers_of(const Text<12>& item_code) const {
        std::vector<SerialQuantities> numbers;
        if (!order_.serials || item_code.blank()) return numbers;
        for (const auto& entry : order_.serials->of_item(item_code)) numbers.push_back(entry.fields);
        return numbers;
    }

    std::vector<SerialQuantities>& held_by(int number) {
        // The list grows on demand and may be shorter than the lines. Growing can move its
        // entries, so a reference from here does not outlast the next change of `held_`.
        if (std::cmp_less(held_.size(), number)) held_.resize(number);
        return held_[number - 1];
    }

    /// Adds to what line `number` holds of its item's numbers what its entry changed on the grid.
    void note_held(int number, const std::vector<SerialQuantities>& before) {
        // The numbers hold what several lines put on them, so only the difference is this line's.
        // If a number goes from 2 to 5, the line gains 3; if a later entry takes it from 5 to 4,
        // the line is left with 2.
        std::vector<SerialQuantities>& held = held_by(number);
        for (const SerialQuantities& now : numbers_of(lines_[number - 1].item_code)) {
            const auto same = [&](const SerialQuantities& entry) {
                return entry.serial_number == now.serial_number && entry.grid_column == now.grid_column;
            };
            const auto then = std::ranges::find_if(before, same);
            const double ordered =
                FNROUND(now.ordered_qty - (then == before.end() ? 0.0 : then->ordered_qty.value()), 4);
            const double shipped =
                FNROUND(now.shipped_qty - (then == before.end() ? 0.0 : then->shipped_qty.value()), 4);
            if (ordered == 0 && shipped == 0) continue;
            auto mine = std::ranges::find_if(held, same);
            if (mine == held.end())
                mine = held.insert(held.end(), {now.item_code, now.serial_number, now.grid_column});
            mine->ordered_qty = FNMAX(FNROUND(mine->ordered_qty + ordered, 4), 0);
            mine->shipped_qty = FNMAX(FNROUND(mine->shipped_qty + shipped, 4), 0);
        }
    }

    /// The serial numbers of line `number`, which goes or takes another item, are free again. Where another
    /// line has the item, that line keeps what it holds.
    void let_go(int number) {
        const DocumentLine& line = lines_[number - 1];
        std::vector<SerialQuantities> held;
        // Empties the line's share even when nothing is given back below, so the next item starts
        // from none.
        held.swap(held_by(number));
        if (!order_.serials || !line.is_stock()) return;
        LineQuantities others;
        bool elsewhere = false;
        for (int other = 1; other <= order_.line_count(); ++other) {
            if (other == number || lines_[other - 1].item_code != line.item_code) continue;
            elsewhere = true;
            others.ordered += lines_[other - 1].ordered_qty;
            others.shipped += lines_[other - 1].shipped_qty;
        }
        // The only line with the item frees its numbers as a whole. Otherwise just this line's
        // share goes back, with both sides' quantities handed over.
        if (!elsewhere) return order_.serials->drop(line.item_code);
        order_.serials->give_back(line.item_code, held, {line.ordered_qty, line.shipped_qty}, others);
    }

    void shift_lines(int number, Key key) {
        const auto place = lines_.begin() + (number - 1);
        if (key == key_delete_line) {
            // Comes before the erase, while the line and its share can still be read.
            let_go(number);
            lines_.erase(place);
            if (std::cmp_less_equal(number, held_.size())) held_.erase(held_.begin() + (number - 1));
        } else if (order_.line_count() < most_lines) {
            // In a full document an insert does nothing.
            lines_.insert(place, blank_line());
            // A bare `{}` would be taken for an empty list of lines, and insert none.
            if (std::cmp_less_equal(number, held_.size()))
                held_.insert(held_.begin() + (number - 1), std::vector<SerialQuantities>{});
        }
    }

    /// `count` is without a line that was only just begun.
    void move(Key key, int count) {
        const int page = cursor_.page();
        if (key == key_enter) {
            // Enter may go one past the last line, which is how a new line is begun.
            cursor_.go_to(cursor_.row() + 1);
        } else {
            cursor_.move(key, count);
        }
        // Home and End redraw even on the same page. The totals are redrawn with the page, so
        // while moving within a page they stay as they were.
        if (cursor_.page() != page || is_one_of(key, key_home, key_end)) show_page();
    }

    void show_lines() {
        for (const auto& [number, row] : cursor_.lines()) {
            // Rows behind the last line are drawn blank, which wipes what a deleted line left
            // there.
            show_line(order_, row, number <= order_.line_count() ? lines_[number - 1] : blank_line());
        }
    }

    /// Until the discount is asked for, the totals go by the stored one, in whole percents, but for an amount
    /// beyond the lines, which is dropped once they are confirmed.
    void show_totals(const EntryLineTotals& totals) {
        const OverallDiscount discount = fitting(discount_of(order_.header()), totals.extensions);
        // The charges are empty, as they are asked for only after the lines are confirmed.
        SPOELN08(station_, footer_of(totals, round_single(discount.factor(), 2), discount.amount, {}));
    }

    void show_page() {
        show_page_number(station_, page_number_column_, cursor_.page());
        show_lines();
        show_totals(order_.totals());
    }

    bool is_confirmed() {
        const EntryLineTotals totals = order_.totals();
        show_totals(totals);
        // A negative total cannot be confirmed: the clerk is told and sent back to the first line.
        // A total of 0 can.
        if (totals.amount >= 0) {
            return SPYESNO(station_, "Are the entries correct",
                           {.row = first_message_row, .column = message_column});
        }
        warn(station_, "Negative amount, press <space>.");
        return false;
    }

    OrderInHand& order_;
    Station& station_ = order_.station;
    // A reference to the order's own list, so inserting or erasing here changes the order at once.
    std::vector<DocumentLine>& lines_ = order_.lines;
    const int page_number_column_;
    GridCursor cursor_{line_pages};
    /// What each line's entries in this grid put on its item's numbers, by line.
    std::vector<std::vector<SerialQuantities>> held_;
};

}  // namespace

void edit_lines(OrderInHand& order, int page_number_column) {
    LineGrid(order, page_number_column).edit();
}

}  // namespace torvanek::order_lines
