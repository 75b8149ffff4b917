/*
 * Ends print jobs and lays out pages and titles, each according to whether the output goes to a
 * printer or to a report file and which control strings are set. The caller's PageCount carries
 * the page and the lines used on it from one SPTOF to the next.
 */
#include "library/printing/print_job.h"

#include "library/printing/printer_models.h"
#include "platform/number_text.h"
#include "platform/text.h"

namespace torvanek {
namespace {

constexpr std::string_view end_of_file_mark = "\032";
constexpr int widest_plain_title = 80;

int centred_column(int length, int width) {
    return nearest_even((width - length) / 2.0 + 1);
}

}  // namespace

bool SPSPOOL(Station& station) {
    if (station.shared.print_to_screen) {
        station.printer.line(end_of_file_mark);
    } else {
        station.printer.control(current_printer(station).end_of_job);
    }
    return station.printer.deliver();
}

bool printing_halted(Station& station) {
    return station.printer.given_up() || station.keyboard.escape_pressed();
}

void SPTOF(Station& station, PageCount& count) {
    SPTOF(station, count, station.shared.form_length);
}

void SPTOF(Station& station, PageCount& count, int form_length) {
    ++count.page;
    // At the top of a page only the number goes up, so a first call with a count of 0 feeds no
    // paper.
    if (count.line <= 0) return;
    if (!station.shared.print_to_screen) {
        // With 60 lines used on a form of 66, six empty lines reach the next page.
        for (int line = count.line; line < form_length; ++line) station.printer.line();
    }
    count.line = 0;
}

void SPTITLE(Station& station, std::string_view title, int width, bool condensed) {
    const SHAREDBLOCK& shared = station.shared;
    Printer& printer = station.printer;
    const std::string& emphasis = condensed ? shared.printer_condensed_title_on : shared.printer_title_on;
    if (width > widest_plain_title && !emphasis.empty()) {
        // Emphasised characters are twice as wide.
        printer.tab(centred_column(2 * length_of(title), width));
        printer.control(emphasis);
        printer.print(title);
        printer.control(condensed ? shared.printer_condensed_title_off : shared.printer_title_off);
    } else {
        // Without an emphasis string, spacing widens the title instead, and its spaced length is
        // what gets centred.
        const std::string text = width > widest_plain_title ? letter_spaced(title) : std::string(title);
        printer.print(centred_column(length_of(text), width), text);
    }
    printer.line();
}

}  // namespace torvanek
