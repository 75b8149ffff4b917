/*
 * Runs a print job for a list of documents and afterwards records that they were printed. Each
 * header is read just before its form is printed, and a copy is kept beside its record number.
 * Once `SPSPOOL` reports success, those copies decide which records move on to a printed status.
 * All status changes of a run go through one update, committed at the end.
 */
#include "documents/forms/print_run.h"

#include <optional>

#include "library/printing/print_job.h"
#include "library/printing/printer_setup.h"
#include "library/screen/screen_text.h"
#include "platform/files/update.h"

namespace torvanek::documents {
namespace {

constexpr int progress_row = 23;
constexpr int hint_row = 24;

/// Nothing when printing on this form leaves the status as it is.
std::optional<DocumentStatus> status_once_printed(DocumentStatus status, Form form) {
    if (form != Form::invoice) {
        if (status == DocumentStatus::order) return DocumentStatus::printed_order;
    } else {
        if (status == DocumentStatus::invoice) return DocumentStatus::printed_invoice;
        if (status == DocumentStatus::posted_credit_note) return DocumentStatus::printed_credit_note;
    }
    return std::nullopt;
}

bool is_still(const DocumentHeader& now, const DocumentHeader& printed) {
    return now.status == printed.status && now.number() == printed.number() &&
           now.invoice_number == printed.invoice_number && now.customer_code == printed.customer_code;
}

void mark_printed(Station& station, const IVTOP& ivtop, std::vector<Document> printed, Form form) {
    // Documents whose status has nowhere to go are dropped first, so reprinting only
    // `printed_invoice` documents opens no update at all.
    std::erase_if(printed, [&](const Document& document) {
        return !status_once_printed(document.fields.status, form);
    });
    if (printed.empty()) return;

    Update update(station.files, {ivtop});
    for (const auto& [record, as_printed] : printed) {
        // Read again inside the update, since the copy dates from printing. The fresh header is
        // the one written back, so changes made meanwhile to its other fields are kept.
        DocumentHeader header = ivtop.read(record);
        if (!is_still(header, as_printed)) continue;
        // The optional holds a value here: `is_still` found the status equal to the printed one,
        // which passed the filter above.
        header.status = *status_once_printed(header.status, form);
        ivtop.write(record, header);
    }
    update.commit();
}

}  // namespace

void begin_run(Station& station, std::string_view hint) {
    SPREADY(station, {.row = progress_row});
    blank_row(station, progress_row);
    station.screen.print({progress_row, 20}, "Printing customer [      ] number [      ]");
    show_progress(station, hint_row, hint);
}

// The columns fall just inside the brackets of the text that `begin_run` prints from column 20:
// its first bracket is at 20 + 18 = 38, so the code starts at 39.
void show_document(Station& station, std::string_view customer_code, std::string_view number) {
    station.screen.print({progress_row, 39}, customer_code);
    station.screen.print({progress_row, 55}, number);
}

void print_forms(Station& station, const FormRun& run) {
    const IVTOP ivtop(station);
    std::vector<Document> printed;
    for (const RecordNumber record : run.records) {
        // Checked between documents, so one that has begun is finished. Those printed before the
        // halt still get the closing codes and are marked.
        if (printing_halted(station)) break;
        const DocumentHeader header = ivtop.read(record);
        show_document(station, header.customer_code,
                      run.form == Form::invoice ? header.invoice_number : header.order_number);
        run.print(header);
        printed.push_back({record, header});
    }
    station.printer.control(run.closing_codes);
    if (SPSPOOL(station)) mark_printed(station, ivtop, std::move(printed), run.form);
}

}  // namespace torvanek::documents
