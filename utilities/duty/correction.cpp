/*
 * Lets the user pick one supplier's invoice and correct its rebates in a grid. The selected
 * records are copied out of the file together with their record numbers, and the grid changes
 * these copies in memory. Leaving the selection, finding nothing or declining in the grid
 * therefore ends the work before any record is written. Once the user accepts, the copies go back
 * to the record numbers they came from and the update is committed.
 */
#include "utilities/duty/correction.h"

#include <vector>

#include "library/grids/grid_cell.h"
#include "library/grids/grid_cursor.h"
#include "library/grids/grid_frame.h"
#include "library/screen/messages.h"
#include "library/screen/screen_text.h"
#include "platform/files/update.h"

namespace torvanek::utilities {
namespace {

using Rebates = std::vector<Numbered<DutyRebate>>;

constexpr int message_row = 24;
constexpr GridPages pages = {.top_row = 6, .lines = 17, .overlap = Overlap::line_above, .grows = false};

// The length follows from the picture, so the two cannot disagree: "######.##" has 9 characters,
// and a cell at column 38 ends at column 46.
constexpr GridCell number_cell(int column, CellKind kind, std::string_view picture) {
    return {.column = column,
            .length = static_cast<int>(picture.size()),
            .kind = kind,
            .picture = picture,
            .shows_zero = true};
}

constexpr GridCell product_cell = {.column = 4, .length = 12, .exits = Exits::fields};
constexpr GridCell serial_cell = {.column = 21, .length = 12};
constexpr GridCell quantity_cell = number_cell(38, CellKind::single_number, "######.##");
constexpr GridCell duty_cell = number_cell(52, CellKind::double_number, "#######.##");
constexpr GridCell other_cell = number_cell(67, CellKind::double_number, "#######.##");

HeadingColumns draw_frame(Station& station) {
    clear_screen(station);
    const std::vector<int> columns = SPGDBODY(
        station,
        {.body_rows = pages.lines + 1,
         .heading_line = {.headings = {"Supplier       ", "Div   ", "PC   ", "Invoice       ", "Page   "}},
         .columns = {{"Product", 16}, {"Serial #", 16}, {"Qty", 13}, {"Duty", 14}, {"   ", 14}}});
    // Taken by position: the five headings above must stay in the order of the fields of
    // `HeadingColumns`, or values appear under the wrong heading.
    return {columns[0], columns[1], columns[2], columns[3], columns[4]};
}

class RebateGrid {
public:
    /// `rebates` must not be empty.
    RebateGrid(Station& station, int page_column, Rebates& rebates)
        : station_(station), page_column_(page_column), rebates_(rebates) {
        // Editing opens on the page that holds the last rebate, whereas another round after a
        // refused confirmation starts at row 1.
        cursor_.go_to_page(cursor_.page_of(count()));
    }

    /// True when the user wants the changes saved.
    bool edit() {
        // A pass lasts until `edit_row` reports Esc. Refusing the confirmation but staying on the
        // invoice starts another pass with the changes made so far still in `rebates_`.
        for (;;) {
            while (edit_row()) {
            }
            if (entries_are_correct(station_)) return true;
            if (!SPYESNO(station_, "Do you wish to work on the same invoice")) return false;
            cursor_.go_to(1);
        }
    }

private:
    int count() const { return static_cast<int>(rebates_.size()); }

    void show_row(int screen_row, const DutyRebate& rebate) const {
        show_cell(station_, product_cell, screen_row, rebate.item_code.view());
        show_cell(station_, serial_cell, screen_row, rebate.serial_number.view());
        show_cell(station_, quantity_cell, screen_row, rebate.quantity.value());
        show_cell(station_, duty_cell, screen_row, rebate.duty_amount.value());
        // The last column shows zero whatever the record holds, in line with the zero that is
        // stored in `other_amount` on saving.
        show_cell(station_, other_cell, screen_row, 0.0);
    }

    void show_page() const {
        show_page_number(station_, page_column_, cursor_.page());
        for (const auto& [row, screen_row] : cursor_.lines()) {
            if (row >= 1 && row <= count()) {
                show_row(screen_row, rebates_[row - 1].fields);
                continue;
            }
            for (const GridCell& cell : {product_cell, serial_cell, quantity_cell, duty_cell, other_cell}) {
                show_cell(station_, cell, screen_row, "");
            }
        }
    }

    /// False when the editing has ended.
    bool edit_row() {
        show_page();
        const int row = cursor_.screen_row();
        // Rows count from 1 and the vector from 0. `at` throws on a row without a rebate, which is
        // why an empty vector is not accepted.
        DutyRebate& rebate = rebates_.at(cursor_.row() - 1).fields;
        // The product cell serves to choose a row: its key is kept but its text is dropped, and
        // `show_row` then puts the stored code back over whatever was typed.
        const Key key = edit_text(station_, product_cell, row, rebate.item_code).key;
        show_row(row, rebate);
        if (key == key_enter) {
            rebate.serial_number = edit_text(station_, serial_cell, row, rebate.serial_number).text;
            rebate.quantity = edit_number(station_, quantity_cell, row, rebate.quantity).value;
            show_row(row, rebate);
            rebate.duty_amount = edit_number(station_, duty_cell, row, rebate.duty_amount).value;
        }
        // Enter has led through the three editable cells, so it moves on like the down key. Other
        // keys go to the cursor as they are. The duty just entered is redrawn by the next
        // `show_page`.
        cursor_.move(key == key_enter ? key_down : key, count());
        return key != key_escape;
    }

    Station& station_;
    const int page_column_;
    Rebates& rebates_;
    GridCursor cursor_{pages};
};

}  // namespace

void correct_rebates(Station& station, const IVDUTY& ivduty, CorrectionSelection& selection) {
    // Begun before the first read, because whole records are written back at the end: a change
    // made by another station in between would be overwritten.
    Update update(station.files, {ivduty});
    if (ivduty.count() == 0) {
        blank_row(station, message_row);
        return show_message(station, "Duty rebates file is empty.", message_row);
    }
    const HeadingColumns heading = draw_frame(station);
    if (!ask_correction(station, heading, selection)) return;

    Rebates rebates;
    for (const auto& rebate : ivduty.all()) {
        if (selection.admits(rebate.fields)) rebates.push_back(rebate);
    }
    if (rebates.empty()) {
        station.screen.bell();
        return show_message(station, "No record found with these selections.", message_row);
    }
    if (!RebateGrid(station, heading.page, rebates).edit()) return;

    show_progress(station, message_row, "Saving data to files. Please wait ...");
    // Every selected record is written, including those the user left alone, so `other_amount`
    // becomes zero in them too.
    for (auto& [record, rebate] : rebates) {
        rebate.other_amount = 0;
        ivduty.write(record, rebate);
    }
    update.commit();
}

}  // namespace torvanek::utilities
