/*
 * Prints one page that shows each print mode and the settings chosen, so the user can judge them
 * before saving. Heading, samples and settings are printed in turn on the port in use, with the
 * control strings of the shared block but the answers passed in by the settings window. The page
 * is then fed out and the job ended, so the test does not run into the next report.
 */
#include "library/printing/test_page.h"

#include "library/dates/dates.h"
#include "library/printing/destinations.h"
#include "library/printing/print_job.h"
#include "library/printing/printer_models.h"
#include "platform/text.h"

namespace torvanek {
namespace {

constexpr int page_number_column = 125;
constexpr int text_column = 30;
// The heading takes 5 lines, the samples 7 * 2 + 1 = 15 and the settings 4, together 24. It must
// change with any of the three.
constexpr int lines_printed = 24;

void print_heading(Station& station, bool condensed) {
    const SHAREDBLOCK& shared = station.shared;
    Printer& printer = station.printer;
    if (condensed) printer.control(shared.printer_condensed_on);
    printer.print(shared.company_name);
    printer.tab(page_number_column);
    printer.line("Page   1");
    // The date does not end its line: the title follows in the same line and ends it.
    printer.print(FNDATEDOTS(shared.accounting_date));
    SPTITLE(station, "Printer Settings", report_width, condensed);
    printer.line();
    printer.line(repeated('-', report_width));
    printer.line();
    if (condensed) printer.control(shared.printer_condensed_off);
}

void print_samples(Printer& printer, const ControlStrings& codes) {
    const std::string samples[] = {
        "Normal.",
        codes.printer_condensed_on + "Condensed." + codes.printer_condensed_off,
        codes.printer_title_on + "Expanded." + codes.printer_title_off,
        codes.printer_condensed_on + codes.printer_condensed_title_on + "Condensed-Expanded." +
            codes.printer_condensed_title_off + codes.printer_condensed_off,
        codes.printer_code_7 + "Double Strike." + codes.printer_code_8,
        codes.printer_12cpi + "12 Characters Per Inch." + codes.printer_10cpi,
        "Normal again.",
    };
    for (const std::string& sample : samples) {
        printer.tab(text_column);
        printer.line(sample);
        printer.line();
    }
    printer.line();
}

void print_settings(Station& station, const PortSettings& settings) {
    const std::string& spool_name = station.running.spool_name;
    const std::string lines[] = {
        "You have chosen '" + current_printer(station).name() + "' printer.",
        settings.condensed ? "Wide reports will be printed in condensed mode."
                           : "Wide reports will not be printed in condensed mode.",
        "Length of page is " + std::to_string(settings.form_length) + " lines.",
        spool_name.empty() ? "All reports will be sent to local port."
                           : "All reports will be sent to port '" + spool_name + "'.",
    };
    for (const std::string& line : lines) {
        station.printer.tab(text_column);
        station.printer.line(line);
    }
}

}  // namespace

void print_test_page(Station& station, const PortSettings& settings) {
    // Output still waiting is delivered before the printer is led to the port, which the question
    // just before the test may have switched.
    station.printer.deliver();
    lead_to_port(station);
    print_heading(station, settings.condensed);
    print_samples(station.printer, station.shared);
    print_settings(station, settings);
    // The count must not be 0, since `SPTOF` feeds the rest of a page only when something is
    // printed on it.
    PageCount count = {.line = lines_printed};
    SPTOF(station, count);
    // The result is not used: whether the page was delivered or given up, the user returns to the
    // questions.
    SPSPOOL(station);
}

}  // namespace torvanek
