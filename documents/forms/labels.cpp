/*
 * Prints a run of shipping labels, record by record, and lets the user check the first ones. The
 * caller's function prints the labels of each document through one shared stock object, which
 * counts them, asks its question and remembers a printer that was given up. The function's answer
 * moves the run on, back to its first record, or to its end.
 */
#include "documents/forms/labels.h"

#include <algorithm>

#include "documents/forms/addresses.h"
#include "documents/forms/print_run.h"
#include "library/firm.h"
#include "library/printing/print_job.h"
#include "library/screen/messages.h"
#include "library/screen/screen_text.h"
#include "platform/number_text.h"

namespace torvanek::documents {
namespace {

constexpr int lines_per_inch = 6;
constexpr int lines_of_text = 8;
constexpr int shortest_label = 10;
constexpr int order_number_column = 30;
constexpr int trial_labels = 3;
constexpr int question_row = 24;

void feed(Printer& printer, int lines) {
    for (int line = 0; line < lines; ++line) printer.line();
}

}  // namespace

// A length of 2 inches makes 12 lines. One of 1 inch would make 6 and is raised to 10, which
// leaves 2 lines to feed after the 8 of text.
LabelStock::LabelStock(Station& station)
    : station_(station),
      with_order_numbers_(firm_of(station.shared).order_numbers_on_labels),
      lines_per_label_(std::max(nearest_even(value_of(label_length(SYSPARAM(station))) * lines_per_inch),
                                shortest_label)) {}

bool LabelStock::print(const DocumentHeader& header, const Label& label) {
    if (given_up_) return true;
    Printer& printer = station_.printer;
    const auto line = [&](std::string_view text) {
        printer.tab(label.left_margin);
        printer.line(trim_right(text));
    };
    const Address address = ship_to_address(header);

    line(address.front());
    // Both layouts come to 8 lines: the attention line, blank if need be, takes the place of the
    // order line below. A change to one must be matched in the other and in `lines_of_text`, or
    // the labels drift off the stock.
    if (!with_order_numbers_)
        is_blank(label.attention) ? printer.line() : line("Attention: " + label.attention);
    std::for_each(address.begin() + 1, address.end(), line);
    printer.line();
    if (with_order_numbers_) {
        printer.print(label.left_margin, "PO #: " + header.po_number.trimmed());
        printer.tab(order_number_column);
        printer.line("Order #: " + header.order_number.trimmed());
    }
    line(label.cartons);
    feed(printer, lines_per_label_ - lines_of_text);
    // Only a count of exactly 3 asks, so after a yes the rest print without a question.
    return ++printed_ != trial_labels || confirm_alignment();
}

bool LabelStock::confirm_alignment() {
    // The user can judge only labels that have left the printer.
    given_up_ = !station_.printer.deliver();
    // Giving up counts as agreement, so that the caller has no reason to start again; the run loop
    // sees the flag and ends.
    if (given_up_) return true;
    blank_row(station_, question_row);
    const bool correct = SPYESNO(station_, "Are the labels correct", {.row = question_row});
    show_progress(station_, question_row, halt_hint);
    if (!correct) printed_ = 0;
    return correct;
}

void print_labels(Station& station, const LabelRun& run) {
    const IVTOP ivtop(station);
    LabelStock stock(station);
    begin_run(station);
    if (firm_of(station.shared).order_numbers_on_labels) feed(station.printer, run.leading_lines);
    for (std::size_t next = 0; next < run.records.size() && !printing_halted(station) && !stock.given_up();) {
        const DocumentHeader header = ivtop.read(run.records[next]);
        show_document(station, header.customer_code, header.invoice_number);
        const AfterLabels after = run.print(stock, header);
        if (after == AfterLabels::stop) break;
        // Starting again goes back to the first record, but the leading lines are not fed a second
        // time.
        next = after == AfterLabels::start_again ? 0 : next + 1;
    }
    // Labels given up have left nothing to end, and the end alone would be a job of its own.
    if (!stock.given_up()) end_address_run(station);
}

void end_address_run(Station& station) {
    if (station.shared.condensed_reports) station.printer.control(station.shared.printer_condensed_off);
    SPSPOOL(station);
}

}  // namespace torvanek::documents
