#include "order_lines/entry/line_grid.h"

#include "library/common/rounding.h"
#include "library/grids/grid_frame.h"
#include "library/screen/messages.h"
#include "order_lines/entry/line_cells.h"
#include "order_lines/entry/line_screen.h"

namespace torvanek::order_lines {
namespace {

bool is_empty(const DocumentLine& line) {
    return line.is_comment() ? line.description.blank() : FNROUND4(line.ordered_qty) == 0;
}

class LineGrid {
public:
    LineGrid(OrderInHand& order, int page_number_column)
        : order_(order), page_number_column_(page_number_column) {}

    void edit() {
        if (order_.line_count() < most_lines) lines_.push_back(blank_line());
        for (cursor_.go_to(order_.line_count());; cursor_.go_to(1)) {
            show_page();
            while (edit_line()) {
            }
            while (!lines_.empty() && is_empty(lines_.back())) lines_.pop_back();
            show_lines();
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
            if (number <= count) shift_lines(number, entry.key);
            show_lines();
            return true;
        }

        const DocumentLine line = entry.key == key_enter ? enter_cells(order_, entry, row) : entry.sold.line;
        if (number <= count && line.item_code != lines_[number - 1].item_code) let_go(number);
        if (number > count) lines_.resize(number, blank_line());
        lines_[number - 1] = line;
        show_line(order_, row, line);
        if (entry.key == key_escape || (entry.key == key_enter && number == most_lines)) return false;
        move(entry.key, count);
        return true;
    }

    /// The serial numbers of line `number`, which goes or takes another item, are free again unless another
    /// line has its item.
    void let_go(int number) {
        const Text<12>& code = lines_[number - 1].item_code;
        if (!order_.serials || !lines_[number - 1].is_stock()) return;
        for (int other = 1; other <= order_.line_count(); ++other) {
            if (other != number && lines_[other - 1].item_code == code) return;
        }
        order_.serials->drop(code);
    }

    void shift_lines(int number, Key key) {
        const auto place = lines_.begin() + (number - 1);
        if (key == key_delete_line) {
            let_go(number);
            lines_.erase(place);
        } else if (order_.line_count() < most_lines) {
            lines_.insert(place, blank_line());
        }
    }

    /// `count` is without a line that was only just begun.
    void move(Key key, int count) {
        const int page = cursor_.page();
        if (key == key_enter) {
            cursor_.go_to(cursor_.row() + 1);
        } else {
            cursor_.move(key, count);
        }
        if (cursor_.page() != page || is_one_of(key, key_home, key_end)) show_page();
    }

    void show_lines() {
        for (const auto& [number, row] : cursor_.lines()) {
            show_line(order_, row, number <= order_.line_count() ? lines_[number - 1] : blank_line());
        }
    }

    /// Until the discount is asked for, the totals go by the stored one, in whole percents, but for an amount
    /// beyond the lines, which is dropped once they are confirmed.
    void show_totals(const EntryLineTotals& totals) {
        const OverallDiscount discount = fitting(discount_of(order_.header()), totals.extensions);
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
        if (totals.amount >= 0) {
            return SPYESNO(station_, "Are the entries correct",
                           {.row = first_message_row, .column = message_column});
        }
        warn(station_, "Negative amount, press <space>.");
        return false;
    }

    OrderInHand& order_;
    Station& station_ = order_.station;
    std::vector<DocumentLine>& lines_ = order_.lines;
    const int page_number_column_;
    GridCursor cursor_{line_pages};
};

}  // namespace

void edit_lines(OrderInHand& order, int page_number_column) {
    LineGrid(order, page_number_column).edit();
}

}  // namespace torvanek::order_lines
