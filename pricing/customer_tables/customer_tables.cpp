/*
 * Lets the user choose the owner of a pricing table, then change, save or delete that table.
 * `keep_tables` goes round once for each owner: it asks for the scope, loads the rows, passes them
 * through the grid and hands the result to `save`. Edited rows exist only in memory until then.
 * `ReturnToCallerMenu` afterwards leads back to the menu, with wording that depends on the calling
 * program.
 */
#include "pricing/customer_tables/customer_tables.h"

#include "library/screen/messages.h"
#include "library/screen/screen_text.h"
#include "library/windows/option_window.h"
#include "pricing/customer_tables/table_choice.h"
#include "pricing/grids/table_prompts.h"
#include "records/parameters/system_parameters.h"

namespace torvanek::pricing {
namespace {

void report_changed_owner(Station& station, const TableOwner& owner) {
    blank_row(station, message_row);
    show_message(station, owner.is_type() ? "Type was changed at another station. Not saved."
                                          : "Bill to was changed at another station. Not saved.");
}

/// Whether the grid follows.
bool UpdateOrDeleteTable(Station& station, const TableOwner& owner) {
    // The values follow the order of the options in the window, counted from 1, so the two have to
    // change together.
    enum Option { update = 1, remove, nothing };
    for (;;) {
        const OptionChoice answer =
            SPOPTWIN(station, {.title = "Do you wish to", .options = {"Update", "Delete", "Do nothing"}});
        if (answer.key == key_escape || answer.choice == nothing) return false;
        if (answer.choice == update) return true;
        // An answer that is none of the three options rings the bell, and a deletion that is not
        // confirmed asks the question again.
        if (answer.choice != remove) {
            station.screen.bell();
        } else if (confirm_deletion(station)) {
            if (delete_pricing_table(station, owner) != TableOutcome::done)
                report_changed_owner(station, owner);
            blank_row(station, message_row);
            return false;
        }
    }
}

void save(Station& station, const TableOwner& owner, const TableScope& scope,
          const std::vector<SpecialPrice>& rows) {
    TableOutcome outcome{};
    // `outcome` is set inside the callback, so it means something only once `save_unless_full` has
    // returned true.
    if (!save_unless_full(station, [&] { outcome = SavePricingTable(station, owner, scope, rows); })) return;
    if (outcome != TableOutcome::done) return report_changed_owner(station, owner);
    SPSPACE(station, "Saved customer pricing table.", message_row);
}

void keep_tables(Station& station) {
    load_division_table(station);
    const PricingHeading heading = draw_pricing_grid(station);
    TableChoice choice(station, heading);
    const auto call_by = station.shared.called_by("RCTR") ? CallBy::customer_type : choice.ChooseCallBy();
    if (!call_by) return;

    const bool by_type = *call_by == CallBy::customer_type;
    while (const auto owner = by_type ? choice.ChooseCustomerType() : choice.ChooseBillTo()) {
        const auto scope = choice.ChooseDivisionAndProfitCentre();
        if (!scope) continue;
        const std::vector<SpecialPrice> rows = LoadPricingRows(station, *owner);
        // A table without rows is new: there is nothing to delete, so the grid opens without the
        // question.
        if (!rows.empty() && !UpdateOrDeleteTable(station, *owner)) continue;
        save(station, *owner, *scope, PricingGridLoop(station, heading, scope->division, rows));
        // With a single customer type there is no other table to go on to, so the work ends after
        // its save.
        if (by_type && choice.has_one_type()) return;
    }
}

/// Point of sale and receivables keep their own code as the calling program.
Handover ReturnToCallerMenu(Station& station) {
    SHAREDBLOCK& shared = station.shared;
    if (shared.called_by("PTCT")) {
        show_progress(station, message_row, "Returning to point of sale menu.  Please wait ...");
    } else if (shared.called_by("RCTR")) {
        show_progress(station, message_row, "Returning to accounts receivable menu.  Please wait ...");
    } else {
        show_progress(station, message_row, "Returning to order entry menu.  Please wait ...");
        shared.set_calling_program("OECT");
    }
    station.screen.show_cursor(true);
    return {"MENU"};
}

}  // namespace
}  // namespace torvanek::pricing

namespace torvanek {

Handover OECT(Station& station) {
    // Nothing is loaded or drawn until `SPIVPASS` has agreed.
    if (!SPIVPASS(station, "OECT")) return master_program;
    pricing::keep_tables(station);
    return pricing::ReturnToCallerMenu(station);
}

}  // namespace torvanek
