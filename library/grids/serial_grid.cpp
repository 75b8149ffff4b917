#include "library/grids/serial_grid.h"

#include <algorithm>

#include "library/common/rounding.h"
#include "library/common/texts.h"
#include "library/grids/serial_window.h"
#include "library/screen/field_editor.h"
#include "library/screen/messages.h"
#include "library/screen/screen_text.h"

namespace torvanek {
namespace {

constexpr int prompt_row = 25;
constexpr int serial_number_width = 16;
/// The most that leaves room on the screen for the titles and one row and column of data.
constexpr int widest_cell = 37;
constexpr int most_visible_rows = 10;

class SerialEditor {
public:
    SerialEditor(Station& station, const SerialGrid& grid, SerialTable& table)
        : station_(station), grid_(grid), table_(table), window_(station, grid), cell_(grid.start) {}

    /// False when the user gives up.
    bool edit() {
        for (;;) {
            for (;;) {
                const std::optional<Key> key = edit_cell();
                if (key && !act_on(*key)) break;
            }
            window_.show(table_, cell_);
            const SavedScreen prompt(station_.screen, whole_row(prompt_row));
            blank_row(station_, prompt_row);
            if (is_accepted()) return true;
            if (!ask("Do you want to continue working with this inventory")) return false;
        }
    }

private:
    bool edits_titles() const { return grid_.mode != SerialGridMode::cells; }
    bool edits_data() const { return grid_.mode != SerialGridMode::titles; }
    int first_index() const { return edits_titles() ? 0 : 1; }

    bool ask(std::string_view question) {
        return SPYESNO(station_, question, {.row = prompt_row, .color = station_.shared.color_highlight});
    }

    bool is_accepted() {
        if (grid_.expected_total > 0 && table_.total() > FNROUND(grid_.expected_total, 4)) {
            show_message(station_, grid_.over_message, prompt_row);
            return false;
        }
        return !grid_.confirm || ask("Is the serial inventory information correct");
    }

    void show_prompt() {
        const Colors colors{station_.shared.color_highlight, station_.shared.color_background};
        if (is_data(cell_)) {
            const int column = nearest_even((screen_width - length_of(grid_.data_prompt)) / 2.0);
            show_in(station_, colors, {prompt_row, column}, grid_.data_prompt);
        } else if (cell_ != TableCell{}) {
            show_in(station_, colors, {prompt_row, 28}, "Enter serial/lot number.");
        }
    }

    /// Nothing when the cell refuses what was typed.
    std::optional<Key> edit_cell() {
        const bool data = is_data(cell_);
        const Field field{.at = window_.show(table_, cell_),
                          .length = grid_.cell_width,
                          .upper = !data || grid_.upper,
                          .numeric = data && grid_.numeric,
                          .exits = Exits::cells};
        const SavedScreen prompt(station_.screen, whole_row(prompt_row));
        show_prompt();
        const auto [typed, key] = SPINPUT(station_, field, trim(table_.text(cell_)));
        const std::string text = data && !edits_data() ? "" : trim(typed);
        if (const auto reason = data && grid_.refusal ? grid_.refusal(cell_, text) : std::nullopt) {
            station_.screen.bell();
            show_message(station_, *reason, prompt_row);
            return std::nullopt;
        }
        // Only a title can put a new row or column in use.
        if (table_.holds(cell_) || (!data && !text.empty())) table_.set(cell_, text);
        return key;
    }

    /// False when the key ends the editing.
    bool act_on(Key key) {
        if (key == key_escape) return false;
        if (is_one_of(key, key_enter, key_right)) {
            if (!edits_titles() && cell_ == last_cell()) return false;
            go_on();
        }
        if (key == key_up) step_back(cell_.row);
        if (key == key_left) step_back(cell_.column);
        if (key == key_down) go_down();
        if (key == key_home) cell_ = grid_.start;
        if (key == key_end) cell_ = last_cell();
        if (is_one_of(key, key_home, key_end)) window_.scroll_to_start();
        if (key == key_insert_line && edits_titles()) insert_line();
        if (key == key_delete_line && edits_titles()) delete_line();
        return true;
    }

    TableCell last_cell() const {
        return {std::max(table_.rows(), first_index()), std::max(table_.columns(), first_index())};
    }

    void step_back(int& index) {
        if (index > first_index()) {
            --index;
        } else {
            station_.screen.bell();
        }
    }

    void go_down() {
        if (cell_.column == 0 ? cell_.row < grid_.most_rows : edits_data() && cell_.row < table_.rows()) {
            ++cell_.row;
            table_.reach({cell_.row, 0});
        } else {
            station_.screen.bell();
        }
    }

    void go_on() {
        if (cell_.row == 0 ? cell_.column < grid_.most_columns
                           : edits_data() && cell_.column < table_.columns()) {
            ++cell_.column;
            table_.reach({0, cell_.column});
        } else {
            cell_.column = first_index();
            go_down();
        }
    }

    void insert_line() {
        if (cell_.column == 0 && cell_.row > 0 && table_.rows() < grid_.most_rows) {
            table_.insert_row(cell_.row);
            if (table_.columns() == 1) table_.set({cell_.row, 1}, "1");
        } else if (cell_.row == 0 && cell_.column > 0 && table_.columns() < grid_.most_columns) {
            table_.insert_column(cell_.column);
            if (table_.rows() == 1) table_.set({1, cell_.column}, "1");
        }
    }

    void delete_line() {
        if (cell_.column == 0 && cell_.row > 0) table_.erase_row(cell_.row);
        if (cell_.row == 0 && cell_.column > 0) table_.erase_column(cell_.column);
    }

    Station& station_;
    const SerialGrid& grid_;
    SerialTable& table_;
    SerialWindow window_;
    TableCell cell_;
};

void tidy_serial_list(SerialTable& table) {
    table.set({0, 0}, "");
    if (table.columns() > 0) table.set({0, 1}, "");
    for (int row = table.rows() - 1; row >= 1; --row) {
        if (is_blank(table.text({row, 0}))) table.erase_row(row);
    }
    if (table.rows() == 1 && value_of(table.text({1, 1})) == 0) table.erase_row(1);
    table.sort_rows();
}

}  // namespace

std::optional<SerialTable> SP2DGRID(Station& station, SerialGrid grid, SerialTable table) {
    // A table with more columns than its capacity is edited whole.
    grid.most_columns = std::max({grid.most_columns, table.columns(), 1});
    if (grid.most_rows == serial_list_rows && grid.most_columns == 1) {
        grid.cell_width = serial_number_width;
        table.set({0, 0}, " Serial/Lot # ");
        table.set({0, 1}, " Quantity ");
    }
    grid.cell_width = std::clamp(grid.cell_width, 1, widest_cell);
    grid.visible_rows = std::clamp(std::min(grid.visible_rows, grid.most_rows), 1, most_visible_rows);
    grid.visible_columns = std::clamp(grid.visible_columns, 1, grid.most_columns);

    if (!SerialEditor(station, grid, table).edit()) return {};
    if (grid.most_rows > 1 && grid.most_columns == 1) tidy_serial_list(table);
    return table;
}

}  // namespace torvanek
