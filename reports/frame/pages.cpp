/*
 * Prints a report page by page while the screen shows its progress. The constructor gets the
 * printer ready and heads the first page; after that, text goes through print and line, which keep
 * count_ in step with the paper, and keep_free turns the page by that count. finish comes last,
 * after a halt as well, since it feeds the form and delivers the job.
 */
#include "reports/frame/pages.h"

#include <cstdlib>

#include "library/printing/printer_setup.h"
#include "library/screen/screen_text.h"
#include "platform/number_text.h"

namespace torvanek::reports {
namespace {

constexpr int page_number_column = 125;

}  // namespace

Pages::Pages(Station& station, const PrintRun& run, Heading heading)
    : station_(station), run_(run), heading_(std::move(heading)) {
    SHAREDBLOCK& shared = station.shared;
    SPREADY(station, {.row = run.ready_row});
    shared.printer_type = -std::abs(shared.printer_type);
    condensed_ = shared.condensed_reports;
    if (condensed_ && run.pitch == Pitch::as_set_up) station.printer.control(shared.printer_condensed_on);

    blank_row(station, run.halt_row);
    show_centred(station, run.halt_row, "Press <esc> to halt printing.");
    station.screen.print(run.progress_at, run.progress);
    station.screen.show_cursor(false);
    new_page();
}

void Pages::show(int column, std::string_view text) {
    station_.screen.print({run_.progress_at.row, column}, text);
}

void Pages::print(int column, std::string_view text) {
    // A head at column 60 that is asked for column 1 ends its line first, and counts it. A head
    // exactly at the wanted column stays on its line.
    if (station_.printer.column() > column) line();
    station_.printer.print(column, text);
}

void Pages::line(int column, std::string_view text) {
    print(column, text);
    line();
}

void Pages::line(std::string_view text) {
    station_.printer.line(text);
    ++count_.line;
}

void Pages::title(std::string_view text) {
    SPTITLE(station_, text, report_width, station_.shared.condensed_reports);
    ++count_.line;
}

void Pages::rule(int width) {
    line(repeated('-', width));
    line();
}

void Pages::keep_free(int lines) {
    // With a form of 66 lines and 10 to keep free, 56 printed lines still leave enough room, and
    // 57 turn the page.
    if (count_.line > station_.shared.form_length - lines) new_page();
}

void Pages::end_condensed() {
    if (condensed_) station_.printer.control(station_.shared.printer_condensed_off);
    // Cleared so that finish does not send the code a second time.
    condensed_ = false;
}

void Pages::finish() {
    feed_form();
    end_condensed();
    SPSPOOL(station_);
    blank_row(station_, run_.halt_row);
}

bool Pages::halted() {
    if (!printing_halted(station_)) return false;
    line(run_.cancel_column, run_.cancel_line);
    return true;
}

void Pages::new_page() {
    if (run_.pitch == Pitch::condensed_headings)
        station_.printer.control(station_.shared.printer_condensed_on);
    feed_form();
    print(1, trim_right(station_.shared.company_name));
    line(page_number_column, picture("Page ###", count_.page));
    heading_(*this);
}

void Pages::feed_form() {
    // An open line must be ended, and so counted, before SPTOF gets the count.
    if (station_.printer.column() > 1) line();
    SPTOF(station_, count_);
}

}  // namespace torvanek::reports
