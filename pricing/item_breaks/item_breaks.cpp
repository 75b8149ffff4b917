/*
 * Runs the program that keeps the quantity price breaks of items. Each round asks for a division
 * and an item, loads that table, offers to update or delete a table that has rows, and then edits
 * and saves it. Loading and replacing are separate updates, so the file is not locked while the
 * user edits. A save always writes the whole table.
 */
#include "pricing/item_breaks/item_breaks.h"

#include "dialogs/catalogues.h"
#include "library/grids/grid_frame.h"
#include "library/lookup/division_lists.h"
#include "library/screen/field_editor.h"
#include "library/screen/screen_text.h"
#include "platform/files/update.h"
#include "pricing/grids/table_prompts.h"
#include "pricing/item_breaks/break_grid.h"
#include "records/parameters/system_parameters.h"
#include "records/wildcards.h"

namespace torvanek::pricing {
namespace {

/// Under the lock, so that a table which another station is saving is never read in part.
std::vector<PriceBreak> load_table(Station& station, const BreakTable& table) {
    const IVSPITEM ivspitem(station);
    // Held until the function returns. Nothing is written, so there is no commit.
    const Update locked(station.files, {ivspitem});
    return read_break_table(ivspitem, table);
}

// No rows means that the table is deleted. When writing throws, the commit is not reached.
void replace_table(Station& station, const BreakTable& table, const std::vector<PriceBreak>& rows) {
    const IVSPITEM ivspitem(station);
    Update update(station.files, {ivspitem});
    write_break_table(ivspitem, table, rows);
    update.commit();
}

/// Offers the table's item. Nothing after Esc.
std::optional<std::string> choose_item(Station& station, const Catalogue& items, const BreakTable& table) {
    // The division matters for the lookup only when there are several and one of them was chosen.
    // Otherwise the plain catalogue lookup is enough.
    const bool any_location = table.division == every_division || division_list(station.shared).size() == 1;
    const LookupField field = {.at = {message_row, 22}, .description_at = {message_row, 37}};
    for (;; station.screen.bell()) {
        blank_row(station, message_row);
        station.screen.print({message_row, 11}, "Inventory:              -");
        const LookupEntry entry = any_location
                                      ? SPSCROLL(station, items, field, table.item_code)
                                      : SPSCROIN(station, items, field, table.division, table.item_code);
        blank_row(station, message_row);
        if (entry.key == key_escape) return {};
        if (entry.key == key_enter && entry.found()) return entry.code;
    }
}

/// Whether the grid follows.
bool update_or_delete(Station& station, const BreakTable& table) {
    // Comes round again after a wrong letter, with the bell, and after a deletion that was not
    // confirmed, without it.
    for (;;) {
        station.screen.print({message_row, 10},
                             "On file, do you wish to 'U'pdate, 'D'elete, or do 'N'othing?");
        const std::string answer = SPINPUT(station, {.at = {message_row, 71}, .upper = true}).text;
        blank_row(station, message_row);
        if (answer == "U" || answer == "N") return answer == "U";
        if (answer != "D") {
            station.screen.bell();
        } else if (confirm_deletion(station)) {
            replace_table(station, table, {});
            // Removes the progress text that `confirm_deletion` leaves behind.
            blank_row(station, message_row);
            return false;
        }
    }
}

void keep_breaks(Station& station) {
    show_reading_data(station);
    // Has to come before the questions, which take their list of divisions from `station.shared`.
    load_division_table(station);
    const BreakHeading heading = draw_break_grid(station);
    show_progress(station, message_row, "Reading data from files. Please wait ...");
    Catalogue items = item_catalogue_with_overflow(station);
    items.prompt = "Enter inventory code";

    // Lives outside the loop, so the last item is offered again in the next round, even under
    // another division.
    BreakTable table;
    while (const auto division = choose_division(station)) {
        table.division = *division;
        show_code_or_all(station, heading.division, *division);
        const auto item = choose_item(station, items, table);
        // Esc at the item ends the program, just as it does at the division.
        if (!item) return;
        table.item_code = *item;
        show_heading_value(station, heading.item, *item);

        std::vector<PriceBreak> rows = load_table(station, table);
        // A table without rows goes straight to the grid. After 'N' or a deletion the next round
        // begins.
        if (!rows.empty() && !update_or_delete(station, table)) continue;
        const auto edited = edit_breaks(station, heading, std::move(rows));
        // An empty list of rows is still a result and is saved, which removes the table. Only a
        // missing result skips the save.
        if (edited) save_unless_full(station, [&] { replace_table(station, table, *edited); });
    }
}

}  // namespace
}  // namespace torvanek::pricing

namespace torvanek {

Handover OEIT(Station& station) {
    // Without the pass, control goes to the master program before anything is drawn or read here.
    if (!SPIVPASS(station, "OEIT")) return master_program;
    pricing::keep_breaks(station);
    show_progress(station, pricing::message_row, "Returning to order entry menu.  Please wait ...");
    station.screen.show_cursor(true);
    station.shared.set_calling_program("OEIT");
    return {"MENU"};
}

}  // namespace torvanek
