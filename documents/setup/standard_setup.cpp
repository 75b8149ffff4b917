/*
 * Sets the chosen forms back to their standard layouts. The answers are first gathered in a map
 * from form to pitch and then written in one update, so declining the last question stores
 * nothing.
 */
#include <map>

#include "documents/forms/standard_forms.h"
#include "documents/setup/actions.h"
#include "documents/setup/entries.h"
#include "platform/files/update.h"

namespace torvanek::documents {

void set_up_standard_forms(Station& station) {
    constexpr int margin = 5;
    draw_titled_frame(station, {.title = "Set up Standard Torvanek Forms"});
    station.screen.print({5, margin}, "This routine sets up the company's picking slips, packing slips and");
    station.screen.print({6, margin}, "invoices to the standard Torvanek forms.");

    std::map<Form, int> pitches;
    const auto offer = [&](Form form, int row, std::string_view question) {
        if (!confirm_at(station, {row, margin}, question)) return;
        station.screen.print({row + 1, margin}, "Enter '10' or '12' characters per inch ? ");
        // Indexing the map creates the entry, so it holds just the forms whose question was
        // confirmed. The cursor still stands behind the question, which puts the answer there.
        ask_pitch(station, station.screen.cursor(), pitches[form], Exits::none);
    };
    offer(Form::picking_slip, 8, "Set up picking slip print positions");
    offer(Form::packing_slip, 11, "Set up packing slip print positions");
    offer(Form::invoice, 14, "Set up invoice print positions");
    // The confirmation is asked even when no form was chosen, and an empty choice then ends
    // without an update.
    if (!confirm_at(station, {17, margin}, "Is the above correct") || pitches.empty()) return;

    const SYSPARAM sysparam(station);
    Update update(station.files, {sysparam});
    for (const auto& [form, pitch] : pitches)
        write_form_layout(sysparam, form, standard_form(form, pitch, station.shared.country_code));
    update.commit();
}

}  // namespace torvanek::documents
