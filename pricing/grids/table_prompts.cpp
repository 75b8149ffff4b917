/*
 * Puts questions and progress messages in the two rows under a price grid. `look_up` asks once,
 * `choose_code` repeats it until the answer can be used, and `choose_division` builds on that with
 * the divisions of the shared block. Both rows are blanked before and after each lookup, so
 * questions can follow one another without leftovers.
 */
#include "pricing/grids/table_prompts.h"

#include "library/common/texts.h"
#include "library/grids/grid_frame.h"
#include "library/lookup/division_lists.h"
#include "library/screen/messages.h"
#include "library/screen/screen_text.h"
#include "platform/text.h"
#include "records/wildcards.h"

namespace torvanek::pricing {
namespace {

void blank_both_rows(Station& station) {
    blank_row(station, prompt_row);
    blank_row(station, message_row);
}

}  // namespace

LookupEntry look_up(Station& station, const Catalogue& catalogue, const CodePrompt& prompt,
                    std::string_view offered) {
    blank_both_rows(station);
    station.screen.print({prompt_row, prompt.column}, prompt.text);
    show_centred(station, message_row, prompt.help);
    // The name starts one blank behind the dash: "Division:    -" at column 19 is 14 characters
    // long and ends in column 32, so the name goes to column 34. A help text is also what permits
    // a blank answer.
    const LookupField field = {.at = {prompt_row, prompt.answer_column},
                               .description_at = {prompt_row, prompt.column + length_of(prompt.text) + 1},
                               .blank_allowed = !prompt.help.empty(),
                               .program = prompt.program};
    LookupEntry entry = SPSCROLL(station, catalogue, field, offered);
    blank_both_rows(station);
    return entry;
}

std::optional<std::string> choose_code(Station& station, const Catalogue& catalogue, const CodePrompt& prompt,
                                       std::string_view every, std::string_view offered) {
    for (;; station.screen.bell()) {
        const LookupEntry entry = look_up(station, catalogue, prompt, offered);
        if (entry.key == key_escape) return {};
        // Comes before the test of the key, because a cleared answer is never found in the
        // catalogue and would otherwise ring the bell.
        if (is_blank(entry.code)) return std::string(every);
        if (entry.key == key_enter && entry.found()) return entry.code;
    }
}

std::optional<std::string> choose_division(Station& station) {
    const PickList divisions = division_list(station.shared);
    if (divisions.size() == 1) return divisions.front().code;
    return choose_code(station, catalogue_of(divisions, length_of(every_division), "Enter division code"),
                       {.column = 19,
                        .text = "Division:    -",
                        .answer_column = 29,
                        .help = "Clear any entry, press <enter> for all divisions."},
                       every_division, station.shared.current_division);
}

void show_code_or_all(Station& station, int column, std::string_view code) {
    constexpr std::string_view all = "ALL";
    // Padding to three characters lets a two-character code wipe out the last letter of an earlier
    // "ALL". Profit centres are compared with `every_division` as well, so this relies on both
    // wildcards having the same text.
    show_heading_value(station, column, FNPADRIGHT(code == every_division ? all : code, length_of(all)));
}

bool confirm_deletion(Station& station) {
    blank_row(station, message_row);
    if (!SPYESNO(station, "Are you sure you want to delete this record", {.cannot_be_undone = true}))
        return false;
    // This text stays on the screen; the caller blanks the row once the deletion is done.
    show_progress(station, message_row, "D e l e t i n g  . . .");
    return true;
}

// Only `FileFull` is turned into a message and a false result. Any other exception passes through
// to the caller.
bool save_unless_full(Station& station, const std::function<void()>& save) {
    show_progress(station, message_row, "Saving data to files. Please wait ...");
    try {
        save();
    } catch (const FileFull& full) {
        blank_row(station, message_row);
        show_message(station, full.what());
        return false;
    }
    blank_row(station, message_row);
    return true;
}

}  // namespace torvanek::pricing
