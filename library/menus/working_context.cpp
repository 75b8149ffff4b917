/*
 * Shows and changes the accounting date, the division and the profit centre, all held in the
 * station's shared block. The changes ask on the command row: ask blanks it and prints the
 * question, pick runs SPISCROL just behind it, and the row is blanked again at the end. A new
 * division leads on to the question of its profit centre.
 */
#include "library/menus/working_context.h"

#include "library/common/texts.h"
#include "library/dates/date_entry.h"
#include "library/dates/dates.h"
#include "library/lookup/division_lists.h"
#include "library/screen/screen_text.h"

namespace torvanek {
namespace {

constexpr Position date_at = {2, 58};
constexpr int date_width = 20;
constexpr Position name_ends_at = {22, 77};

// The name ends at column 77 whatever its length: one of 5 letters starts at 77 + 1 - 5 = 73.
Position name_position(std::string_view name) {
    return {name_ends_at.row, name_ends_at.column + 1 - length_of(name)};
}

void ask(Station& station, int column, std::string_view question) {
    blank_row(station, command_row);
    station.screen.print({command_row, column}, question);
}

/// A code of the list, asked for behind the question; nothing after Esc.
std::optional<std::string> pick(Station& station, const PickList& list, std::string code) {
    // Taken from the cursor that ask leaves behind its question, with one blank between, so
    // nothing may be printed between the two calls.
    const Position at = {command_row, station.screen.cursor().column + 1};
    while (true) {
        const PickEntry entry = SPISCROL(station, list, {.at = at}, code);
        if (entry.key == key_escape) return {};
        // SPISCROL also accepts Enter on a code with a question mark that is not in the list. Such
        // a code must not get out, since change_division dereferences what find_division returns
        // for it. Any other key asks again with the code kept.
        if (entry.key == key_enter && entry.found()) return entry.code;
        code = entry.code;
    }
}

void change_profit_center(Station& station) {
    SHAREDBLOCK& shared = station.shared;
    const PickList centers = profit_center_list(shared, shared.current_division);
    if (centers.size() == 1) {
        shared.current_profit_center = centers.front().code;
        return;
    }
    ask(station, 17, "Which profit center are you working on now?");
    if (const auto code = pick(station, centers, centers.front().code)) shared.current_profit_center = *code;
}

}  // namespace

bool has_several_divisions(const SHAREDBLOCK& shared) {
    return shared.division_count() > 1;
}

std::string division_command(const SHAREDBLOCK& shared) {
    return shared.country_code == "C" ? "(P)rofit centre and division." : "(P)rofit center and division.";
}

void show_accounting_date(Station& station) {
    // Padding to the full width wipes what a longer date has left in front of a shorter one.
    show_in(station, normal_colors(station.shared), date_at,
            FNPADLEFT(SPREPDAT(station.shared.accounting_date), date_width));
}

void show_division_name(Station& station) {
    const std::string& name = station.shared.current_division_name;
    show_in(station, normal_colors(station.shared), name_position(name), name);
}

bool shows_division_name(const Station& station) {
    const std::string& name = station.shared.current_division_name;
    // Every text ends with an empty name, so that case is ruled out first.
    return !name.empty() &&
           left(station.screen.row_text(name_ends_at.row), name_ends_at.column).ends_with(name);
}

void change_accounting_date(Station& station) {
    SHAREDBLOCK& shared = station.shared;
    ask(station, 23, "What is the accounting date?");
    shared.accounting_date = SPDATE(station, {.mode = DateMode::calendar_only}, shared.accounting_date).text;
    shared.current_period = shared.date_period;
    blank_row(station, command_row);
}

void change_division(Station& station, bool renew_name) {
    SHAREDBLOCK& shared = station.shared;
    // A copy, since the shared name changes with the division while the old length is still needed
    // to blank it. Going from 10 letters to 5, columns 68 to 72 would otherwise keep the old
    // name's start.
    const std::string old_name = shared.current_division_name;
    ask(station, 20, "Which division are you working on now?");
    if (const auto code = pick(station, division_list(shared), shared.current_division)) {
        set_current_division(shared, *find_division(shared, *code));
        // Must follow the change of division, whose profit centres it lists.
        change_profit_center(station);
    }
    blank_row(station, command_row);
    if (!renew_name) return;
    station.screen.print(name_position(old_name), blanks(length_of(old_name)));
    show_division_name(station);
}

}  // namespace torvanek
