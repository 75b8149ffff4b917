/*
 * Supplies entries that set-up screens can share, and maps a draft's form to its table type.
 * form_size_row draws at once and returns a Row that asks later; ask_free_line does the checking
 * for it and for the detail screen's line numbers.
 */
#include "documents/setup/form_screens.h"

#include "documents/setup/entries.h"
#include "library/common/texts.h"
#include "library/screen/messages.h"
#include "library/screen/screen_text.h"

namespace torvanek::documents {

FormType FormDraft::table_type() const {
    if (is_invoice()) return FormType::invoice;
    return form == Form::picking_slip ? FormType::picking_slip : FormType::packing_slip;
}

Row form_size_row(Station& station, int row, FormLayout& layout, std::function<int()> least_lines) {
    const Position lines_at = {row, 9}, pitch_at = {row, 31};
    station.screen.print({row, 1}, "Form is     physical lines in    characters per inch");
    show_number(station, lines_at, layout.form_physical_lines);
    show_number(station, pitch_at, layout.characters_per_inch);

    return [&station, &layout, lines_at, pitch_at, least_lines = std::move(least_lines)] {
        // Without least_lines any length passes; otherwise the limit is fetched anew at each
        // attempt.
        Key key = ask_free_line(station, lines_at, layout.form_physical_lines,
                                [&](int lines) { return !least_lines || lines >= least_lines(); });
        // Only Enter leads on to the pitch; another key leaves the row at once, so the user can
        // move away from the length.
        if (key != key_enter) return key;
        show_progress(station, hint_row, "Enter '10' or '12' characters per inch.");
        key = ask_pitch(station, pitch_at, layout.characters_per_inch);
        blank_row(station, hint_row);
        return key;
    };
}

Key ask_free_line(Station& station, Position at, int& line, const std::function<bool(int)>& acceptable) {
    for (;;) {
        // A refused number stays in line and is offered again, so the value is sure to be
        // acceptable only once this returns.
        const Key key = ask_number(station, at, line);
        if (acceptable(line)) return key;
        station.screen.bell();
        blank_row(station, hint_row);
        show_message(station, "Form line in use.", hint_row);
    }
}

void ask_header_lines(Station& station, int row, std::string_view prompt, FormLayout& layout) {
    int number = 0;
    for (auto& line : layout.header_lines) {
        // The lines share one row, so the previous prompt and answer have to go first.
        blank_row(station, row);
        station.screen.print({row, 1}, std::string(prompt) + number_text(++number) + ": ");
        ask_text(station, station.screen.cursor(), line);
    }
    blank_row(station, row);
}

}  // namespace torvanek::documents
