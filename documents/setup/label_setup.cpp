/*
 * Asks for the length of the shipping labels and stores it in one update. Nothing is written until
 * the user has confirmed the answer.
 */
#include "documents/setup/actions.h"
#include "documents/setup/entries.h"
#include "library/screen/screen_text.h"
#include "platform/files/update.h"
#include "platform/number_text.h"

namespace torvanek::documents {

void set_up_labels(Station& station) {
    constexpr int longest_offered = 10;
    constexpr Position entry_at = {5, 18};
    const SYSPARAM sysparam(station);
    const std::string stored = label_length(sysparam);
    // A stored length outside 1 to 10 is not offered again: 12 becomes an offer of 1. The upper
    // limit holds for the offer alone, so the user may still enter 12.
    const std::string offered = value_of(stored) < 1 || value_of(stored) > longest_offered ? "1" : stored;

    draw_titled_frame(station, {.title = "Set up Torvanek Shipping Labels"});
    station.screen.print({entry_at.row, 5}, "Label length");
    show_centred(station, hint_row, "Enter label length 1 (inch) or greater.");
    std::string inches;
    // An entry below 1 is asked for again, with the same offer.
    while (value_of(inches) < 1)
        inches = trim_right(SPINPUT(station, {.at = entry_at, .length = 4, .numeric = true}, offered).text);
    station.screen.print(entry_at, inches + (value_of(inches) == 1 ? " inch." : " inches."));
    blank_row(station, hint_row);
    if (!confirm_at(station, {7, 5}, "Is the above correct")) return;

    Update update(station.files, {sysparam});
    write_label_length(sysparam, inches);
    update.commit();
}

}  // namespace torvanek::documents
