/*
 * Prints carton labels and envelopes for a list of invoices. Labels are left to `print_labels`,
 * which gets a callback that repeats one label for a document. Envelopes are handled here, each
 * delivered before the user is asked for the next.
 */
#include "documents/invoices/address_runs.h"

#include "documents/forms/addresses.h"
#include "documents/forms/labels.h"
#include "documents/forms/print_run.h"
#include "documents/invoices/invoice.h"
#include "library/printing/print_job.h"
#include "platform/number_text.h"

namespace torvanek::documents {
namespace {

constexpr int lines_before_first_label = 8;
constexpr int envelope_column = 35;
constexpr int lines_below_address = 20;

void print_envelope(Printer& printer, const DocumentHeader& header) {
    printer.line();
    for (std::string_view line : ship_to_address(header)) {
        // Blank address lines are skipped instead of printed, so the address closes up without
        // gaps.
        if (is_blank(line)) continue;
        printer.tab(envelope_column);
        printer.line(line);
    }
    for (int line = 0; line < lines_below_address; ++line) printer.line();
}

}  // namespace

void print_invoice_labels(Station& station, const LabelRequest& request,
                          const std::vector<RecordNumber>& records) {
    const auto print = [&](LabelStock& stock, const DocumentHeader& header) {
        const std::string pattern =
            invoice_of(station, header).worded("Number of cartons: #####", "NOMBRE DE BOITES: #####");
        const Label label = {.attention = request.attention,
                             .cartons = picture(pattern, header.carton_count)};
        AfterLabels after = AfterLabels::next_document;
        // Three cartons at two labels each give six labels, and no cartons give none. One failed
        // print is enough to make the answer `start_again`, though the loop still runs to its end.
        for (int count = 0; count < header.carton_count * request.per_carton; ++count) {
            if (!stock.print(header, label)) after = AfterLabels::start_again;
        }
        return after;
    };
    print_labels(station, {.records = records, .leading_lines = lines_before_first_label, .print = print});
}

void print_envelopes(Station& station, const std::vector<RecordNumber>& records) {
    const IVTOP ivtop(station);
    begin_run(station, "Insert envelopes, press <space> to print, press <esc> to halt.");
    for (const RecordNumber record : records) {
        // A halt leaves the loop but still reaches `end_address_run`, unlike a delivery that is
        // given up, which returns at once.
        if (printing_halted(station)) break;
        const DocumentHeader header = ivtop.read(record);
        show_document(station, header.customer_code, header.invoice_number);
        // The envelope before must have left the printer when the user puts in the next. Given up, it leaves
        // nothing to end.
        if (!station.printer.deliver()) return;
        // Holds the run until the space key, with the header already read and its customer and
        // number on the screen.
        while (station.keyboard.read() != ' ') {
        }
        print_envelope(station.printer, header);
    }
    end_address_run(station);
}

}  // namespace torvanek::documents
